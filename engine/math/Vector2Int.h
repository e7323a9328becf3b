#pragma once

namespace engine {

// A pair of ints (grid sizes, cells, pixel positions).
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}
    constexpr bool operator==(const Vector2Int& o) const = default;
};

} // namespace engine
