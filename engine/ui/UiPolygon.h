#pragma once

#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Rect.h"

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

// A small convex polygon of interface vertices (positions, texture coordinates and colours are
// interpolated linearly along its edges when it is cut). No allocation: it holds at most
// MAX_VERTICES corners, enough for a quad cut by four lines.
class UiPolygon {
public:
    static constexpr std::size_t MAX_VERTICES = 12;

    UiPolygon() = default;
    // The four corners of one quad as graphics build them (lower-left, upper-left, upper-right, lower-right).
    static UiPolygon FromQuad(const UiVertex* quad);

    // Appends a corner; ignored (the polygon is full) past MAX_VERTICES.
    void Add(const UiVertex& vertex);
    std::size_t size() const { return _count; }
    const UiVertex& operator[](std::size_t i) const { return _vertices[i]; }

    // Keeps the part with x >= value (keepAbove) or x <= value; the same for y with ClipY.
    UiPolygon ClipX(float value, bool keepAbove) const;
    UiPolygon ClipY(float value, bool keepAbove) const;
    // Keeps the part inside the rectangle.
    UiPolygon ClipToRect(const Rect& rect) const;
    // Appends the polygon as a fan of quads (two triangles each, the last one possibly degenerate).
    void AppendQuads(std::vector<UiVertex>& quads) const;

private:
    template <typename Inside, typename Cut>
    UiPolygon Clip(Inside inside, Cut cut) const;

    std::array<UiVertex, MAX_VERTICES> _vertices{};
    std::size_t _count = 0;
};

// Linear mix of two interface vertices (position, texture coordinates and colour).
UiVertex LerpVertex(const UiVertex& a, const UiVertex& b, float t);

} // namespace engine
