/*
 * Cuts convex vertex polygons against axis-aligned lines and turns what remains back into quads. A
 * polygon starts as four corners, passes through Clip once per line and leaves through
 * AppendQuads; each cut answers a new polygon and leaves the source unchanged. ClipX and ClipY
 * supply only the side test and the crossing fraction, and LerpVertex builds the corner at that
 * fraction.
 */
#include "engine/ui/UiPolygon.h"

namespace engine {

UiVertex LerpVertex(const UiVertex& a, const UiVertex& b, float t) {
    UiVertex v;
    v.x = a.x + (b.x - a.x) * t;
    v.y = a.y + (b.y - a.y) * t;
    v.z = a.z + (b.z - a.z) * t;
    v.u = a.u + (b.u - a.u) * t;
    v.v = a.v + (b.v - a.v) * t;
    v.color = {a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
               a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t};
    return v;
}

UiPolygon UiPolygon::FromQuad(const UiVertex* quad) {
    UiPolygon polygon;
    for (int i = 0; i < 4; ++i) polygon.Add(quad[i]);
    return polygon;
}

void UiPolygon::Add(const UiVertex& vertex) {
    if (_count < MAX_VERTICES) _vertices[_count++] = vertex;
}

template <typename Inside, typename Cut>
UiPolygon UiPolygon::Clip(Inside inside, Cut cut) const {
    UiPolygon out;
    for (std::size_t i = 0; i < _count; ++i) {
        const UiVertex& current = _vertices[i];
        // The modulo closes the outline: the last corner's edge runs back to corner 0.
        const UiVertex& next = _vertices[(i + 1) % _count];
        const bool currentIn = inside(current);
        const bool nextIn = inside(next);
        if (currentIn) out.Add(current);
        // The ends lie on different sides, so their coordinates differ and the fraction never
        // divides by zero. An edge from x = 0 to x = 10 cut at 4 gives t = 0.4.
        if (currentIn != nextIn) out.Add(LerpVertex(current, next, cut(current, next)));
    }
    return out;
}

UiPolygon UiPolygon::ClipX(float value, bool keepAbove) const {
    return Clip([&](const UiVertex& v) { return keepAbove ? v.x >= value : v.x <= value; },
                [&](const UiVertex& a, const UiVertex& b) { return (value - a.x) / (b.x - a.x); });
}

UiPolygon UiPolygon::ClipY(float value, bool keepAbove) const {
    return Clip([&](const UiVertex& v) { return keepAbove ? v.y >= value : v.y <= value; },
                [&](const UiVertex& a, const UiVertex& b) { return (value - a.y) / (b.y - a.y); });
}

UiPolygon UiPolygon::ClipToRect(const Rect& rect) const {
    return ClipX(rect.xMin(), true).ClipX(rect.xMax(), false).ClipY(rect.yMin(), true).ClipY(rect.yMax(), false);
}

void UiPolygon::AppendQuads(std::vector<UiVertex>& quads) const {
    if (_count < 3) return;
    // Fan triangles (0, i, i + 1) and (0, i + 1, i + 2) make one quad (0, i, i + 1, i + 2).
    for (std::size_t i = 1; i + 1 < _count; i += 2) {
        // Five corners give (0, 1, 2, 3) and (0, 3, 4, 4): the repeated corner flattens the second
        // triangle.
        const std::size_t last = i + 2 < _count ? i + 2 : i + 1;
        quads.push_back(_vertices[0]);
        quads.push_back(_vertices[i]);
        quads.push_back(_vertices[i + 1]);
        quads.push_back(_vertices[last]);
    }
}

} // namespace engine
