#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box: a centre and half sizes.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    // True when the point lies inside or on the box.
    bool Contains(const Vector3& point) const {
        const Vector3 low = min();
        const Vector3 high = max();
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
               point.z <= high.z;
    }
    // True when the two boxes share a point (touching counts).
    bool Intersects(const Bounds& other) const {
        const Vector3 low = min();
        const Vector3 high = max();
        const Vector3 otherLow = other.min();
        const Vector3 otherHigh = other.max();
        return low.x <= otherHigh.x && otherLow.x <= high.x && low.y <= otherHigh.y && otherLow.y <= high.y &&
               low.z <= otherHigh.z && otherLow.z <= high.z;
    }
    bool operator==(const Bounds&) const = default;
};

} // namespace engine
