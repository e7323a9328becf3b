#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Draws a copy of its object's graphic behind it, moved by effectDistance (x right, y up) and in
// effectColor (its alpha times the graphic's own); with useGraphicAlpha off the copy keeps
// effectColor's alpha alone.
class Shadow : public UIBehaviour, public IMeshModifier {
public:
    const Color& effectColor() const { return _effectColor; }
    void SetEffectColor(const Color& color);
    const Vector2& effectDistance() const { return _effectDistance; }
    void SetEffectDistance(const Vector2& distance);
    bool useGraphicAlpha() const { return _useGraphicAlpha; }
    void SetUseGraphicAlpha(bool use);

    void ModifyMesh(std::vector<UiVertex>& quads) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Appends a copy of quads [0, count) moved by (x, y) in the effect colour.
    void ApplyShadow(std::vector<UiVertex>& quads, std::size_t count, float x, float y) const;
    void MarkGraphicDirty() const;

private:
    Color _effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 _effectDistance{1.0f, -1.0f};
    bool _useGraphicAlpha = true;
};

} // namespace engine
