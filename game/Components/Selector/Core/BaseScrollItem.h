#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace game {

// One item of a carousel. It carries its scroll value, its signed distance from the carousel's
// centre (0 = centred; neighbours differ by the carousel's item spacing); the carousel's effect
// pipeline turns that value into the item's placement, opacity, rotation and scale every frame.
class BaseScrollItem : public engine::Component {
public:
    // The item's interface rectangle, or null when it has none (placement effects then skip it).
    virtual engine::RectTransform* ItemRect() const = 0;
    // The group holding the opacity of the item and everything under it, or null (no fading).
    virtual engine::CanvasGroup* ItemCanvasGroup() const = 0;
    // Moves the item by `increment` scroll units.
    virtual void OnScrollValueChanged(float increment) { _scrollValue += increment; }
    // Places the item at `value`.
    virtual void SetScrollValue(float value) { _scrollValue = value; }
    // The current scroll value.
    float ScrollValue() const { return _scrollValue; }

    // True for null and for an item whose object is being destroyed (it is skipped everywhere).
    static bool IsGone(const BaseScrollItem* item);

protected:
    bool WantsUpdate() const override { return false; }

    float _scrollValue = 0.0f;
};

} // namespace game
