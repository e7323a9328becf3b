#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace game {

// On the root of the remote's selection outline: shapes the outline image (a child of the root,
// stretched over it) by edge offsets, a pixels-per-unit multiplier, a colour and a sprite. Its
// defaults reach 30 units beyond every edge, with multiplier 6, in yellow, with the default sprite.
// Everything does nothing (silently) while no image is set.
class OutlineSelector : public engine::Component {
public:
    static constexpr float DEFAULT_EDGE = -30.0f;
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 6.0f;
    static constexpr engine::Color DEFAULT_COLOR{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

    // The outline image (its rectangle is the one the edges move) and the sprite SetDefaultValues restores.
    void SetImage(engine::Image* image);
    void SetDefaultSprite(std::shared_ptr<engine::Sprite> sprite) { _defaultSprite = std::move(sprite); }
    engine::Image* image() const { return _image.Get(); }
    engine::RectTransform* imageRectTransform() const { return _imageRectTransform.Get(); }
    const std::shared_ptr<engine::Sprite>& defaultSprite() const { return _defaultSprite; }

    // SetDefaultValues, then these edges (RectEdgeExtensions).
    void SetOffset(float left, float top, float right, float bottom);
    // The image's pixels-per-unit multiplier.
    void SetPixelsPerUnit(float value);
    void SetColor(const engine::Color& color);
    // The image's sprite, only when one is given.
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    // The selector's own edges, multiplier, colour and default sprite.
    void SetDefaultValues();
    // Sets the selector's own values (the template's data) and applies them.
    void SetDefaults(float edge, float pixelsPerUnit, const engine::Color& color);

protected:
    bool WantsUpdate() const override { return false; }

private:
    void SetEdges(float left, float top, float right, float bottom);

    float _left = DEFAULT_EDGE;
    float _top = DEFAULT_EDGE;
    float _right = DEFAULT_EDGE;
    float _bottom = DEFAULT_EDGE;
    float _pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    engine::Color _color = DEFAULT_COLOR;
    engine::Ref<engine::RectTransform> _imageRectTransform;
    engine::Ref<engine::Image> _image;
    std::shared_ptr<engine::Sprite> _defaultSprite;
};

} // namespace game
