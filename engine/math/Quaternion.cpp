/*
 * Builds, blends and measures rotations held as quaternions. Callers give angles in degrees, and
 * the trigonometry works in radians on half angles. The builders normalize their input directions,
 * and Normalized supplies the identity where a length is too small to divide by. A quaternion and
 * its negation are the same rotation, which is why Angle and Slerp look at the sign of the dot
 * product; RotateTowards rests on both of them.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {
constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / 3.14159265358979f;

// fmod keeps the sign, so -30 stays -30 and becomes 330. A tiny negative would round up to 360
// itself, so values just under 360 become 0 to stay inside the range.
float WrapDegrees(float angle) {
    float wrapped = std::fmod(angle, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f - 1e-4f) wrapped = 0.0f;
    return wrapped;
}
} // namespace

// The axis may have any usable length. 90 degrees about up gives a half angle of 45 and {0, 0.707,
// 0, 0.707}.
Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.Normalized();
    const float half = degrees * DEG_TO_RAD * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(const Vector3& degrees) {
    // Applied to a vector: first about Z, then X, then Y.
    return AngleAxis(degrees.y, Vector3::up()) * AngleAxis(degrees.x, Vector3::right()) *
           AngleAxis(degrees.z, Vector3::forward());
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() < 1e-10f) return identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // With up parallel to f the cross product vanishes, so the forward axis takes its place as the
    // reference.
    if (r.SqrMagnitude() < 1e-10f) r = Vector3::Cross(Vector3::forward(), f).Normalized();
    const Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns r, u, f to quaternion.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    // The branches pick a component that is large enough to divide by. Here s is four times w; in
    // the others it is four times x, y or z, after the largest diagonal element.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    const float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const float clamped = sinX > 1.0f ? 1.0f : (sinX < -1.0f ? -1.0f : sinX);
    const float ex = std::asin(clamped);
    float ey = 0.0f;
    float ez = 0.0f;
    if (std::fabs(clamped) < 0.9999f) {
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // With X near 90 degrees either way, Y and Z turn about the same line and cannot be told
        // apart. Z stays 0 and Y takes the whole turn: Euler(90, 30, 10) reads back as about (90,
        // 20, 0).
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    }
    return {WrapDegrees(ex * RAD_TO_DEG), WrapDegrees(ey * RAD_TO_DEG), WrapDegrees(ez * RAD_TO_DEG)};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = std::fabs(Dot(a.Normalized(), b.Normalized()));
    // Also catches a dot just above 1, for which acos has no result.
    if (dot > 1.0f - 1e-6f) return 0.0f;
    return 2.0f * std::acos(dot) * RAD_TO_DEG;
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-8f) return identity();
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    const float c = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    Quaternion end = b;
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        cosine = -cosine;
        // Negating b keeps its rotation but puts it on the near side, so the blend takes the
        // shorter way.
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    float weightA = 1.0f - c;
    float weightB = c;
    // For nearly equal rotations the sine is close to zero, so the plain linear weights stay and
    // the final normalization restores unit length.
    if (cosine < 0.9995f) {
        const float angle = std::acos(cosine);
        const float sine = std::sin(angle);
        weightA = std::sin((1.0f - c) * angle) / sine;
        weightB = std::sin(c * angle) / sine;
    }
    return Quaternion{a.x * weightA + end.x * weightB, a.y * weightA + end.y * weightB, a.z * weightA + end.z * weightB,
                      a.w * weightA + end.w * weightB}
        .Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by a zero angle. Otherwise the step becomes a fraction: 30 of 90 degrees is
    // t = 1/3.
    if (angle < 1e-5f) return to;
    return Slerp(from, to, maxDegreesDelta / angle >= 1.0f ? 1.0f : maxDegreesDelta / angle);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    const float dot = Vector3::Dot(a, b);
    if (dot > 1.0f - 1e-6f) return identity();
    if (dot < -1.0f + 1e-6f) {
        // Opposite directions leave the axis open, and any perpendicular one will do. Up replaces
        // right when a lies along right.
        Vector3 axis = Vector3::Cross(a, Vector3::right());
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::up());
        return AngleAxis(180.0f, axis);
    }
    const Vector3 axis = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which are in the ratio of
    // the half angle's sine and cosine, so normalizing gives the rotation without trigonometry.
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + dot}.Normalized();
}

} // namespace engine
