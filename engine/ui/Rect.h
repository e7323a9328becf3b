/*
 * A small value type that stores a corner and a size and works out the far edges on request, so
 * there is no second copy of them to keep in step.
 */
#pragma once

#include "engine/math/Vector3.h"

#include <algorithm>

namespace engine {

// An axis-aligned rectangle: its lower-left corner (x, y) and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float w, float h) : x(xValue), y(yValue), width(w), height(h) {}
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) { return {xMin, yMin, xMax - xMin, yMax - yMin}; }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included.
    constexpr bool Contains(const Vector2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Strict comparisons, so rectangles that only share an edge do not overlap, although Contains
    // accepts points on that edge for both.
    constexpr bool Overlaps(const Rect& o) const { return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax(); }
    // The common part; an empty rect at the nearer corner when they do not overlap.
    static Rect Intersect(const Rect& a, const Rect& b) {
        const float x0 = std::max(a.x, b.x);
        const float y0 = std::max(a.y, b.y);
        // Holding the far edge at or beyond x0 prevents a negative width. Spans 0..2 and 5..8 give
        // x0 = 5 and x1 = max(5, 2) = 5, so the width is 0.
        const float x1 = std::max(x0, std::min(a.xMax(), b.xMax()));
        const float y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
        return MinMax(x0, y0, x1, y1);
    }
    constexpr bool operator==(const Rect& o) const = default;
};

} // namespace engine
