/*
 * Keeps a graphic's quads and look, and rebuilds the quads lazily. Setters only raise a dirty flag
 * or mark the rectangle or layout, and RebuildMeshIfNeeded later does the work once, however many
 * changes came before it. A subclass supplies its shape through OnPopulateMesh, and mesh modifiers
 * on the same object then edit the result.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenImage.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Object* Graphic::TweenLifetime() const { return const_cast<Graphic*>(this); }

void Graphic::SetColor(const Color& value) {
    if (value == _color) return;
    // The colour is baked into the vertices, so a change needs a new mesh.
    _color = value;
    SetVerticesDirty();
}

void Graphic::SetStateTint(const Color& tint) {
    if (tint == _stateTint) return;
    _stateTint = tint;
    // The tint is not part of the mesh, so marking the rectangle as changed is enough and the
    // quads stay.
    if (RectTransform* rect = rectTransform()) rect->MarkChanged();
}

void Graphic::SetRaycastTarget(bool value) { _raycastTarget = value; }

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    SetVerticesDirty();
}

void Graphic::SetVerticesDirty() { _verticesDirty = true; }

void Graphic::SetLayoutDirty() {
    if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnEnable() {
    UIBehaviour::OnEnable();
    SetAllDirty();
}

void Graphic::OnDisable() {
    UIBehaviour::OnDisable();
    // A disabled graphic needs no new mesh, but the layouts above must be asked again.
    SetLayoutDirty();
}

void Graphic::RebuildMeshIfNeeded() {
    const RectTransform* rectTransform = this->rectTransform();
    const Rect rect = rectTransform ? rectTransform->rect() : Rect{};
    if (!_verticesDirty && rect == _meshRect) return;
    // Cleared before the build, so a SetVerticesDirty call made while building survives and causes
    // another rebuild next time.
    _verticesDirty = false;
    _meshRect = rect;
    _mesh.clear();
    OnPopulateMesh(_mesh, rect);
    for (const auto& component : gameObject()->components()) {
        auto* modifier = dynamic_cast<IMeshModifier*>(component.get());
        // IMeshModifier is not itself a Component, so a cross-cast is needed to reach enabled().
        // Modifiers run in component order, each on the quads the previous one left.
        auto* behaviour = dynamic_cast<Component*>(modifier);
        if (modifier && behaviour && behaviour->enabled()) modifier->ModifyMesh(_mesh);
    }
}

ScreenDrawMode Graphic::drawMode() const {
    // Coverage wins over the material's shader.
    if (UsesCoverage()) return ScreenDrawMode::Coverage;
    if (_material && _material->shaderName() == ScreenImage::LOADING_FADE_SHADER) return ScreenDrawMode::LoadingFade;
    return ScreenDrawMode::Texture;
}

float Graphic::materialScale() const { return _material ? _material->GetFloat("_Scale") : 0.0f; }

Color Graphic::materialTint() const { return _material ? _material->GetColor("_BaseColor") : Color::white(); }

void Graphic::OnPopulateMesh(std::vector<UiVertex>& quads, const Rect& rect) {
    AddQuad(quads, rect.min(), rect.max(), {0.0f, 0.0f}, {1.0f, 1.0f}, _color);
}

void Graphic::AddQuad(std::vector<UiVertex>& quads, const Vector2& min, const Vector2& max, const Vector2& uvMin, const Vector2& uvMax,
                      const Color& color) {
    // Four vertices per quad in this winding is the layout that modifiers and the canvas rely on.
    quads.push_back({min.x, min.y, 0.0f, uvMin.x, uvMin.y, color});
    quads.push_back({min.x, max.y, 0.0f, uvMin.x, uvMax.y, color});
    quads.push_back({max.x, max.y, 0.0f, uvMax.x, uvMax.y, color});
    quads.push_back({max.x, min.y, 0.0f, uvMax.x, uvMin.y, color});
}

} // namespace engine
