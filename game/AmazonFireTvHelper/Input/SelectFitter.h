#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace game {

// On a selectable control: how the remote's selection outline fits it in place of the outline's
// own values. Edges as in RectEdgeExtensions (-30: 30 units outside the control's edge).
class SelectFitter : public engine::Component {
public:
    float Left = -30.0f;
    float Top = -30.0f;
    float Right = -30.0f;
    float Bottom = -30.0f;
    // The outline image's pixels-per-unit multiplier.
    float PixelsPerUnit = 2.0f;
    // Replaces the outline's sprite when set; none keeps the outline's default sprite.
    std::shared_ptr<engine::Sprite> overrideSprite;
    // Whether Color replaces the outline's colour.
    bool useOverrideColor = false;
    engine::Color Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    // The outline goes behind the control's other children (first child) instead of over them.
    bool placeFirst = false;

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
