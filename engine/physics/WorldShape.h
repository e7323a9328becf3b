#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ColliderShape { Sphere, Box, Capsule };

// A collider's volume in world space, as the physics step and the queries see it. Spheres and
// capsules are "rounded": every point within `radius` of the segment from `segmentA` to
// `segmentB` (a sphere's segment is its centre). A box is centred on `center` with unit `axes`
// and `halfExtents` along them.
struct WorldShape {
    ColliderShape kind = ColliderShape::Sphere;
    Vector3 center;
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 halfExtents;
    float radius = 0.0f;
    Vector3 segmentA;
    Vector3 segmentB;
    Bounds bounds;

    static WorldShape Sphere(const Vector3& center, float radius);
    static WorldShape Box(const Vector3& center, const Vector3 (&axes)[3], const Vector3& halfExtents);
    static WorldShape Capsule(const Vector3& segmentA, const Vector3& segmentB, float radius);
    // Makes this the box that Box(center, axes of `rotation`, halfExtents) gives, in place.
    void SetBox(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents);
    // The images of x, y and z under `rotation`, to the last bit as rotation * Vector3::right()
    // (and up, forward) give them; a turn about y alone takes a shorter road to them.
    static void AxesOf(const Quaternion& rotation, Vector3 (&axes)[3]);

    // True when the two volumes share a point (touching counts).
    static bool Overlaps(const WorldShape& a, const WorldShape& b);
    // The first point where the ray (unit `direction`) enters the volume within `maxDistance`:
    // false when it misses, and when the origin is inside the volume (a ray that starts inside
    // a collider does not see it).
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                 Vector3& normal) const;
    // The point of the volume nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;

private:
    void ComputeBounds();
    float DistanceToSegment(const Vector3& a, const Vector3& b) const;
    bool RaycastRounded(const Vector3& origin, const Vector3& direction, float& distance, Vector3& normal) const;
    bool RaycastBox(const Vector3& origin, const Vector3& direction, float& distance, Vector3& normal) const;
};

} // namespace engine
