#pragma once

namespace engine {
class RectTransform;
}

namespace game {

// Edge offsets of an interface rectangle stretched over its parent: a positive value moves that
// edge inwards, a negative one outwards (-30 puts the edge 30 units outside the parent's edge).
class RectEdgeExtensions {
public:
    // The lower-left offset's x := value.
    static void SetLeft(engine::RectTransform& rect, float value);
    // The upper-right offset's x := -value.
    static void SetRight(engine::RectTransform& rect, float value);
    // The upper-right offset's y := -value.
    static void SetTop(engine::RectTransform& rect, float value);
    // The lower-left offset's y := value.
    static void SetBottom(engine::RectTransform& rect, float value);
};

} // namespace game
