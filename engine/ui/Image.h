#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace engine {

// Draws a sprite (or a plain colour without one) over its rectangle:
// - Simple: the sprite stretched over the rectangle (or fitted inside it with preserveAspect);
// - Sliced: nine-slice, the sprite's border kept at its size and the rest stretched (the border
//   shrinks evenly when the rectangle is smaller than it); fillCenter off leaves the middle out;
// - Filled: a part of the sprite by fillAmount (0..1), horizontally, vertically or as a radial
//   sweep from fillOrigin, clockwise or not.
// Its preferred size is the sprite's size in canvas units (its borders when sliced).
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left.

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return _type; }
    void SetType(Type type);
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool fillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill);
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    // Scales the sliced border (2 draws it half as wide).
    float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);
    // Texture pixels per canvas unit for the sprite.
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite's size in canvas units.
    void SetNativeSize();

    const Texture2D* mainTexture() const override;
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(std::vector<UiVertex>& quads, const Rect& rect) override;

private:
    void Simple(std::vector<UiVertex>& quads, Rect rect) const;
    void Sliced(std::vector<UiVertex>& quads, const Rect& rect) const;
    void Filled(std::vector<UiVertex>& quads, const Rect& rect) const;
    void Radial(std::vector<UiVertex>& quads, const Rect& rect, const Rect& uv) const;
    Rect SpriteUv() const;

    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
    bool _fillCenter = true;
    bool _preserveAspect = false;
    float _pixelsPerUnitMultiplier = 1.0f;
};

} // namespace engine
