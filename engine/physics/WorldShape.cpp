/*
 * Builds world-space volumes and answers overlap, nearest-point and ray questions about them. The
 * factories and SetBox fill the fields for one kind and then compute the bounds, which Overlaps
 * uses to dismiss distant pairs before any exact test. Spheres and capsules share one path, as a
 * segment with a radius, while boxes are handled through projections on their axes. A box against
 * a rounded shape becomes a distance from the box to the segment, compared with the radius.
 * Changing a shape's fields by hand would leave its bounds stale.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace engine {

namespace {

// Compared with squared lengths as well as with direction components: as a squared length it makes
// a segment of 0.001 units or less count as a point.
constexpr float PARALLEL_EPSILON = 1e-6f;
// A turn about y takes the short road to its axes when its y and w lie in this range: every
// product of the two is then a normal float, never a zero whose sign the long road would set.
constexpr float YAW_PART_MIN = 1e-15f;
constexpr float YAW_PART_MAX = 1e15f;
// Each step keeps two thirds of the interval, so 48 steps shrink it to about 3.5e-9 of its length,
// finer than a float can tell apart near 1.
constexpr int SEGMENT_SEARCH_STEPS = 48;

Vector3 ClosestOnSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float lengthSq = ab.SqrMagnitude();
    // A segment this short has no usable direction, and dividing by its squared length could give
    // infinity or NaN.
    if (lengthSq <= PARALLEL_EPSILON) return a;
    // The projection of the point as a fraction of the segment; clamping keeps the answer between
    // the ends.
    const float t = std::clamp(Vector3::Dot(point - a, ab) / lengthSq, 0.0f, 1.0f);
    return a + ab * t;
}

// Squared distance between segments p1-q1 and p2-q2 (closest points of two segments).
float SegmentSegmentDistanceSq(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = d1.SqrMagnitude();
    const float e = d2.SqrMagnitude();
    const float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    // Segments that are really points are sorted out first, since each division below needs a
    // squared length well above zero.
    if (a <= PARALLEL_EPSILON && e <= PARALLEL_EPSILON) return r.SqrMagnitude();
    if (a <= PARALLEL_EPSILON) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= PARALLEL_EPSILON) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vector3::Dot(d1, d2);
            // This shrinks to zero as the segments become parallel. Then many pairs can be equally
            // close, so s starts at 0 and t is found from it.
            const float denom = a * e - b * b;
            s = denom > PARALLEL_EPSILON ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            // The best t for the chosen s. If it falls off the second segment, it is pinned to
            // that end and s is worked out again for the end. For (0,0,0)-(4,0,0) and
            // (6,1,0)-(6,3,0), s clamps from 1.5 to 1, t comes out as -0.5 and becomes 0, and the
            // squared distance is 5.
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SqrMagnitude();
}

// Separating-axis test of two oriented boxes.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    const float ha[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float hb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    float rot[3][3];
    float absRot[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            rot[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            // The small addition matters for nearly parallel edges, whose cross product is almost
            // zero: without it, rounding could report a gap that is not there. It makes a doubtful
            // pair count as overlapping.
            absRot[i][j] = std::fabs(rot[i][j]) + PARALLEL_EPSILON;
        }
    }
    const Vector3 offset = b.center - a.center;
    // The offset between the centres, expressed in a's axes, so that the tests below need only the
    // dot products already in rot.
    const float t[3] = {Vector3::Dot(offset, a.axes[0]), Vector3::Dot(offset, a.axes[1]), Vector3::Dot(offset, a.axes[2])};
    for (int i = 0; i < 3; ++i) {
        const float rb = hb[0] * absRot[i][0] + hb[1] * absRot[i][1] + hb[2] * absRot[i][2];
        // A gap on one axis is enough to prove the boxes apart. With half extents of 1 and b
        // turned 45 degrees about y, b reaches 1.414 along a's x, so an offset of 2.5 separates
        // them and one of 2.3 does not. The strict comparison lets touching boxes overlap.
        if (std::fabs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * absRot[0][j] + ha[1] * absRot[1][j] + ha[2] * absRot[2][j];
        const float tj = t[0] * rot[0][j] + t[1] * rot[1][j] + t[2] * rot[2][j];
        if (std::fabs(tj) > ra + hb[j]) return false;
    }
    // Two boxes can miss each other edge to edge with no gap along any face normal, so the nine
    // cross products of their axes are tested too. These are not normalized: both sides of the
    // comparison scale alike.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ha[i1] * absRot[i2][j] + ha[i2] * absRot[i1][j];
            const float rb = hb[j1] * absRot[i][j2] + hb[j2] * absRot[i][j1];
            const float dist = std::fabs(t[i2] * rot[i1][j] - t[i1] * rot[i2][j]);
            if (dist > ra + rb) return false;
        }
    }
    return true;
}

} // namespace

WorldShape WorldShape::Sphere(const Vector3& center, float radius) {
    WorldShape shape;
    shape.kind = ColliderShape::Sphere;
    shape.center = center;
    shape.radius = radius;
    // Both ends sit on the centre, which lets a sphere go through the capsule code as a segment of
    // no length.
    shape.segmentA = center;
    shape.segmentB = center;
    shape.ComputeBounds();
    return shape;
}

// The axes must be of unit length and at right angles to each other, because the box code uses
// plain dot products with them as coordinates.
WorldShape WorldShape::Box(const Vector3& center, const Vector3 (&axes)[3], const Vector3& halfExtents) {
    WorldShape shape;
    shape.kind = ColliderShape::Box;
    shape.center = center;
    for (int i = 0; i < 3; ++i) shape.axes[i] = axes[i];
    shape.halfExtents = halfExtents;
    shape.ComputeBounds();
    return shape;
}

void WorldShape::SetBox(const Vector3& boxCenter, const Quaternion& rotation, const Vector3& boxHalfExtents) {
    kind = ColliderShape::Box;
    center = boxCenter;
    AxesOf(rotation, axes);
    halfExtents = boxHalfExtents;
    // The shape may have been of another kind before, so the fields a box does not use are put
    // back to their defaults.
    radius = 0.0f;
    segmentA = Vector3{};
    segmentB = Vector3{};
    ComputeBounds();
}

// With x and z zero, q * v = v + 2w (u x v) + u x (2 (u x v)) keeps only the products of y and w:
// every other term is a zero, which leaves a non-zero sum as it is, and each component that sums
// zeros only starts from a +0 of v and so comes out +0. These few operations therefore give the
// same floats as the full ones, zero signs included.
void WorldShape::AxesOf(const Quaternion& rotation, Vector3 (&out)[3]) {
    const float y = rotation.y;
    const float w = rotation.w;
    const float absY = std::fabs(y);
    const float absW = std::fabs(w);
    // A zero y or w, as in the identity rotation, fails the range test and takes the general road
    // below.
    if (rotation.x == 0.0f && rotation.z == 0.0f && absY >= YAW_PART_MIN && absY <= YAW_PART_MAX && absW >= YAW_PART_MIN &&
        absW <= YAW_PART_MAX) {
        const float twiceY = y * 2.0f;
        const float minusTwiceY = -y * 2.0f;
        // For a quarter turn y and w are both about 0.7071, so x maps to (0, 0, -1) here and z
        // maps to (1, 0, 0) below.
        out[0] = {1.0f + y * minusTwiceY, 0.0f, minusTwiceY * w};
        out[1] = {0.0f, 1.0f, 0.0f};
        out[2] = {twiceY * w, 0.0f, 1.0f - y * twiceY};
        return;
    }
    out[0] = rotation * Vector3::right();
    out[1] = rotation * Vector3::up();
    out[2] = rotation * Vector3::forward();
}

WorldShape WorldShape::Capsule(const Vector3& segmentA, const Vector3& segmentB, float radius) {
    WorldShape shape;
    shape.kind = ColliderShape::Capsule;
    shape.center = (segmentA + segmentB) * 0.5f;
    shape.radius = radius;
    shape.segmentA = segmentA;
    shape.segmentB = segmentB;
    shape.ComputeBounds();
    return shape;
}

void WorldShape::ComputeBounds() {
    if (kind == ColliderShape::Box) {
        Vector3 extent;
        // Each axis adds its absolute share, which gives the tightest world-aligned box. A cube of
        // half extent 1 turned 45 degrees about y reaches 1.414 along x and z, and 1 along y.
        extent.x = std::fabs(axes[0].x) * halfExtents.x + std::fabs(axes[1].x) * halfExtents.y + std::fabs(axes[2].x) * halfExtents.z;
        extent.y = std::fabs(axes[0].y) * halfExtents.x + std::fabs(axes[1].y) * halfExtents.y + std::fabs(axes[2].y) * halfExtents.z;
        extent.z = std::fabs(axes[0].z) * halfExtents.x + std::fabs(axes[1].z) * halfExtents.y + std::fabs(axes[2].z) * halfExtents.z;
        bounds = {center, extent};
        return;
    }
    const Vector3 r{radius, radius, radius};
    // The ends of a capsule may come in either order, so the smaller and larger coordinates are
    // picked one by one before the radius is added.
    bounds = Bounds::FromMinMax(
        Vector3{std::min(segmentA.x, segmentB.x), std::min(segmentA.y, segmentB.y), std::min(segmentA.z, segmentB.z)} - r,
        Vector3{std::max(segmentA.x, segmentB.x), std::max(segmentA.y, segmentB.y), std::max(segmentA.z, segmentB.z)} + r);
}

Vector3 WorldShape::ClosestPoint(const Vector3& point) const {
    if (kind == ColliderShape::Box) {
        const Vector3 d = point - center;
        const float h[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
        Vector3 result = center;
        bool inside = true;
        for (int i = 0; i < 3; ++i) {
            const float along = Vector3::Dot(d, axes[i]);
            inside = inside && std::fabs(along) <= h[i];
            // Clamping each coordinate in the box's own axes lands on the nearest face, edge or
            // corner.
            result += axes[i] * std::clamp(along, -h[i], h[i]);
        }
        // Rebuilding an inside point from its projections would move it by rounding.
        return inside ? point : result;
    }
    const Vector3 core = ClosestOnSegment(point, segmentA, segmentB);
    const Vector3 away = point - core;
    const float distance = away.Magnitude();
    // Returning here also keeps the division below away from a zero distance, as when the point
    // lies on the segment itself.
    if (distance <= radius) return point;
    return core + away * (radius / distance);
}

// Distance from a box to a segment: the distance to a convex set along a line is convex, so a
// ternary search over the segment finds its least value.
float WorldShape::DistanceToSegment(const Vector3& a, const Vector3& b) const {
    // Squared distances keep the same order as distances, so the search compares them and takes a
    // root only at the end.
    auto distanceAt = [&](float t) {
        const Vector3 p = a + (b - a) * t;
        return (ClosestPoint(p) - p).SqrMagnitude();
    };
    if ((b - a).SqrMagnitude() <= PARALLEL_EPSILON) return std::sqrt(distanceAt(0.0f));
    float lo = 0.0f;
    float hi = 1.0f;
    // The least value met anywhere, so that a segment that passes through the box gives 0.
    float best = std::min(distanceAt(0.0f), distanceAt(1.0f));
    // Once a sample lies in the box the distance is 0 and cannot get lower, so the search stops.
    for (int step = 0; step < SEGMENT_SEARCH_STEPS && best > 0.0f; ++step) {
        const float m1 = lo + (hi - lo) / 3.0f;
        const float m2 = hi - (hi - lo) / 3.0f;
        const float d1 = distanceAt(m1);
        const float d2 = distanceAt(m2);
        best = std::min(best, std::min(d1, d2));
        // By convexity, a least value lies in the part that is kept. With the minimum at t = 0.2,
        // the first samples at 1/3 and 2/3 give d1 < d2, so hi drops to 2/3.
        if (d1 <= d2) hi = m2;
        else lo = m1;
    }
    return std::sqrt(std::min(best, distanceAt((lo + hi) * 0.5f)));
}

bool WorldShape::Overlaps(const WorldShape& a, const WorldShape& b) {
    if (!a.bounds.Intersects(b.bounds)) return false;
    const bool boxA = a.kind == ColliderShape::Box;
    const bool boxB = b.kind == ColliderShape::Box;
    if (boxA && boxB) return BoxesOverlap(a, b);
    if (boxA) return a.DistanceToSegment(b.segmentA, b.segmentB) <= b.radius;
    if (boxB) return b.DistanceToSegment(a.segmentA, a.segmentB) <= a.radius;
    // Two rounded shapes meet when their segments are no further apart than both radii together;
    // comparing squares saves a root.
    const float reach = a.radius + b.radius;
    return SegmentSegmentDistanceSq(a.segmentA, a.segmentB, b.segmentA, b.segmentB) <= reach * reach;
}

bool WorldShape::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                         Vector3& normal) const {
    float t = 0.0f;
    Vector3 n;
    const bool hit = kind == ColliderShape::Box ? RaycastBox(origin, direction, t, n) : RaycastRounded(origin, direction, t, n);
    // The direction is of unit length, so t is already a distance. The caller's outputs are
    // written only after this test and keep their values on a miss.
    if (!hit || t > maxDistance) return false;
    distance = t;
    normal = n;
    return true;
}

bool WorldShape::RaycastRounded(const Vector3& origin, const Vector3& direction, float& distance, Vector3& normal) const {
    const float rSq = radius * radius;
    // The strict comparison means an origin exactly on the surface does not count as inside, so a
    // ray heading inwards from there hits at distance 0.
    if ((origin - ClosestOnSegment(origin, segmentA, segmentB)).SqrMagnitude() < rSq) return false;
    float best = INFINITY;
    // The two end spheres (one for a sphere).
    for (const Vector3* end : {&segmentA, &segmentB}) {
        const Vector3 m = origin - *end;
        const float b = Vector3::Dot(m, direction);
        const float disc = b * b - (m.SqrMagnitude() - rSq);
        if (disc < 0.0f) continue;
        // The smaller root is where the ray enters. For a sphere of radius 1 whose centre is 5
        // ahead, b is -5 and disc is 1, so t is 4.
        const float t = -b - std::sqrt(disc);
        if (t >= 0.0f && t < best) best = t;
    }
    // The side of the capsule's cylinder.
    const Vector3 axis = segmentB - segmentA;
    const float length = axis.Magnitude();
    if (length > PARALLEL_EPSILON) {
        const Vector3 u = axis / length;
        const Vector3 m = origin - segmentA;
        // Taking out the part along the axis turns the cylinder into a circle seen end on. A ray
        // parallel to the axis has nothing left and can enter only through an end sphere.
        const Vector3 dp = direction - u * Vector3::Dot(direction, u);
        const Vector3 mp = m - u * Vector3::Dot(m, u);
        const float a = dp.SqrMagnitude();
        if (a > PARALLEL_EPSILON) {
            const float b = Vector3::Dot(mp, dp);
            const float disc = b * b - a * (mp.SqrMagnitude() - rSq);
            if (disc >= 0.0f) {
                const float t = (-b - std::sqrt(disc)) / a;
                // The quadratic treats the cylinder as endless, so a hit past either end is
                // dropped. Since the origin is outside the whole capsule, the least entry among
                // its parts is the true one.
                const float along = Vector3::Dot(m + direction * t, u);
                if (t >= 0.0f && along >= 0.0f && along <= length && t < best) best = t;
            }
        }
    }
    if (best == INFINITY) return false;
    distance = best;
    const Vector3 point = origin + direction * best;
    normal = (point - ClosestOnSegment(point, segmentA, segmentB)).Normalized();
    return true;
}

// Cuts the ray down to the stretch that lies between each pair of opposite faces; the ray enters
// the box where the last of the three stretches begins.
bool WorldShape::RaycastBox(const Vector3& origin, const Vector3& direction, float& distance, Vector3& normal) const {
    const Vector3 m = origin - center;
    const float h[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    float tEnter = -INFINITY;
    float tExit = INFINITY;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float o = Vector3::Dot(m, axes[i]);
        const float d = Vector3::Dot(direction, axes[i]);
        if (std::fabs(d) < PARALLEL_EPSILON) {
            // A ray parallel to these faces never crosses them: it either stays between them,
            // leaving the stretch unchanged, or misses the box.
            if (std::fabs(o) > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - o) / d;
        float t2 = (h[i] - o) / d;
        // A ray going along an axis enters through the face on its negative side, and one going
        // against it through the positive side. From (-5, 0, 0) along +x to a box of half extent 1
        // at the origin, t1 is 4 and t2 is 6, giving distance 4 and normal (-1, 0, 0).
        float sign = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tExit = std::min(tExit, t2);
        // The ray has left one pair of faces before reaching another, so it passes the box by.
        if (tEnter > tExit) return false;
    }
    // Behind the origin, or the origin is inside the box.
    if (enterAxis < 0 || tEnter < 0.0f) return false;
    distance = tEnter;
    normal = axes[enterAxis] * enterSign;
    return true;
}

} // namespace engine
