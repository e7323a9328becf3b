/*
 * Adds a shifted, recoloured copy of a graphic's quads to its mesh. Each setting, and enabling or
 * disabling, marks the graphic's vertices dirty so that the mesh is built again with the current
 * values.
 */
#include "engine/ui/Shadow.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

void Shadow::SetEffectColor(const Color& color) {
    _effectColor = color;
    MarkGraphicDirty();
}

void Shadow::SetEffectDistance(const Vector2& distance) {
    _effectDistance = distance;
    MarkGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool use) {
    _useGraphicAlpha = use;
    MarkGraphicDirty();
}

void Shadow::OnEnable() {
    UIBehaviour::OnEnable();
    MarkGraphicDirty();
}

void Shadow::OnDisable() {
    UIBehaviour::OnDisable();
    MarkGraphicDirty();
}

void Shadow::MarkGraphicDirty() const {
    if (!gameObject()) return;
    if (Graphic* graphic = gameObject()->GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void Shadow::ApplyShadow(std::vector<UiVertex>& quads, std::size_t count, float x, float y) const {
    for (std::size_t i = 0; i < count; ++i) {
        // Copied by value because push_back may reallocate the vector. The fixed count keeps the
        // loop from reading its own output.
        UiVertex v = quads[i];
        v.x += x;
        v.y += y;
        const float alpha = _useGraphicAlpha ? _effectColor.a * v.color.a : _effectColor.a;
        v.color = {_effectColor.r, _effectColor.g, _effectColor.b, alpha};
        quads.push_back(v);
    }
}

void Shadow::ModifyMesh(std::vector<UiVertex>& quads) {
    const std::size_t count = quads.size();
    ApplyShadow(quads, count, _effectDistance.x, _effectDistance.y);
    // The copy goes behind: move the original quads after it.
    std::rotate(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(count), quads.end());
}

} // namespace engine
