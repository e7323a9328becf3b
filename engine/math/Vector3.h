/*
 * Supplies the two- and three-component float vectors that the rotation, matrix and ray code is
 * built on. They are plain values: operators return new vectors, and the compound assignments are
 * written through those operators. Functions that divide by a length first check for a tiny one
 * and return a defined result, while the bare division operators do not check. Vector3::Slerp is
 * defined after the struct and combines the products, Lerp and Normalized declared in it.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    // Exact, component by component: results that differ by rounding are unequal, and a vector
    // holding NaN is not equal to itself.
    constexpr bool operator==(const Vector2& o) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Spares the square root where lengths are only compared; the limit must then be squared as
    // well.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // The unit vector in this direction, or zero for a (nearly) zero vector.
    Vector2 Normalized() const {
        const float length = Magnitude();
        return length > 1e-5f ? *this / length : Vector2{};
    }
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    // Blend from a to b; t is clamped to 0..1.
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        // A NaN fails both comparisons and passes through into the result.
        const float c = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return a + (b - a) * c;
    }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3& o) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // Gives zero, not a unit vector, for lengths up to 1e-5. Callers can detect that case by
    // testing the result's SqrMagnitude.
    Vector3 Normalized() const {
        const float length = Magnitude();
        return length > 1e-5f ? *this / length : Vector3{};
    }
    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, since swapping the arguments flips the sign: right x up is forward, and
    // up x forward is right. Parallel inputs give zero.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        const float c = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        // At c = 1 this is a + (b - a), which rounding can leave slightly off b when the two
        // differ greatly in size.
        return a + (b - a) * c;
    }
    // a + (b - a) * t with t not clamped.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    // Works on each component alone, so the result may equal neither input: (1, 5, 0) and (2, 3,
    // 0) give (1, 3, 0).
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // The angle between two directions in degrees (0..180); 0 when either is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to) {
        // One square root of the product replaces the two that separate lengths would need.
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        float cosine = Dot(from, to) / denominator;
        // Rounding can carry the quotient just outside -1..1, where acos returns NaN.
        cosine = cosine < -1.0f ? -1.0f : (cosine > 1.0f ? 1.0f : cosine);
        return std::acos(cosine) * 57.29577951308232f;
    }
    // Moves current towards target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
        const Vector3 delta = target - current;
        const float distance = delta.Magnitude();
        // Returns the target itself, so a caller can test for arrival with ==. The second test
        // prevents a division by zero when the allowed step is negative; such a step moves away
        // from the target.
        if (distance <= maxDistanceDelta || distance < 1e-12f) return target;
        return current + delta / distance * maxDistanceDelta;
    }
    // The vector with its length capped at maxLength.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        const float sqr = v.SqrMagnitude();
        // Compares squares, so short vectors need no square root, and a zero vector leaves here
        // before the division.
        if (sqr <= maxLength * maxLength) return v;
        // (3, 4, 0) capped at 2 has length 5 and becomes (1.2, 1.6, 0).
        return v / std::sqrt(sqr) * maxLength;
    }
    // The part of v that lies in the plane with this normal.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
        const float sqr = planeNormal.SqrMagnitude();
        if (sqr < 1e-15f) return v;
        // Dividing by the squared length lets the normal have any length: for v = (1, 2, 3) and
        // normal (0, 2, 0) the factor is 4 / 4, which leaves (1, 0, 3).
        return v - planeNormal * (Dot(v, planeNormal) / sqr);
    }
    // Spherical blend of two directions (lengths blend linearly); t is clamped to 0..1.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
};

// Free functions, because a float on the left cannot have a member operator.
constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }
constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }

// Marked inline because the body stands outside the struct in a header that several sources
// include.
inline Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    const float c = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    // A vector of almost no length has no usable direction to turn, so the blend is a straight
    // line.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return Lerp(a, b, c);
    const Vector3 unitA = a / lengthA;
    const Vector3 unitB = b / lengthB;
    float cosine = Dot(unitA, unitB);
    cosine = cosine < -1.0f ? -1.0f : (cosine > 1.0f ? 1.0f : cosine);
    const float angle = std::acos(cosine);
    // Length and direction are blended apart: from length 2 to length 4, halfway gives 3 whatever
    // the angle.
    const float length = lengthA + (lengthB - lengthA) * c;
    // Nearly equal directions have a cross product too short to give a reliable axis, and a
    // straight blend hardly differs from the arc.
    if (angle < 1e-4f) return Lerp(unitA, unitB, c).Normalized() * length;
    Vector3 axis = Cross(unitA, unitB);
    if (axis.SqrMagnitude() < 1e-12f) {
        // Opposite directions: turn about any axis perpendicular to a.
        axis = Cross(unitA, std::fabs(unitA.x) < 0.9f ? right() : up());
    }
    axis = axis.Normalized();
    // Rodrigues' rotation of unitA about axis by angle * c.
    const float turn = angle * c;
    // From right to up at c = 0.5 the axis is forward and the turn is 45 degrees, giving (0.707,
    // 0.707, 0). The axis is perpendicular to unitA, so the last term is close to zero.
    const Vector3 rotated = unitA * std::cos(turn) + Cross(axis, unitA) * std::sin(turn) +
                            axis * (Dot(axis, unitA) * (1.0f - std::cos(turn)));
    return rotated * length;
}

} // namespace engine
