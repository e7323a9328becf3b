#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue) : x(xValue), y(yValue), z(zValue), w(wValue) {}
    constexpr Vector4(const Vector3& v, float wValue) : x(v.x), y(v.y), z(v.z), w(wValue) {}
    constexpr bool operator==(const Vector4& o) const = default;
};

// A 4x4 matrix, column-major (element (row, column) at m[column * 4 + row]), so it uploads to
// GL as it stands. Points are columns: M * p. Transforms follow the engine's left-handed frame;
// the projections map camera space (x right, y up, +z forward) to GL clip space.
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 identity() { return {}; }
    static constexpr Matrix4x4 zero() {
        Matrix4x4 z;
        z.m.fill(0.0f);
        return z;
    }
    // Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
        Matrix4x4 r = Rotate(rotation);
        for (int row = 0; row < 3; ++row) {
            r(row, 0) *= scale.x;
            r(row, 1) *= scale.y;
            r(row, 2) *= scale.z;
        }
        r(0, 3) = position.x;
        r(1, 3) = position.y;
        r(2, 3) = position.z;
        return r;
    }
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& q) {
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        Matrix4x4 r;
        r(0, 0) = 1.0f - 2.0f * (yy + zz);
        r(0, 1) = 2.0f * (xy - wz);
        r(0, 2) = 2.0f * (xz + wy);
        r(1, 0) = 2.0f * (xy + wz);
        r(1, 1) = 1.0f - 2.0f * (xx + zz);
        r(1, 2) = 2.0f * (yz - wx);
        r(2, 0) = 2.0f * (xz - wy);
        r(2, 1) = 2.0f * (yz + wx);
        r(2, 2) = 1.0f - 2.0f * (xx + yy);
        return r;
    }
    static Matrix4x4 Scale(const Vector3& scale);
    // Vertical field of view in degrees; camera space to clip space (depth -1 at near, 1 at far).
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    constexpr float operator()(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    constexpr float& operator()(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const {
        const auto& a = *this;
        return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
                a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
                a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
                a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
    }
    bool operator==(const Matrix4x4& o) const = default;

    // The point transformed, divided by w (projections); w = 0 gives the undivided point.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // The point transformed by the affine part only (no projective divide).
    Vector3 MultiplyPoint3x4(const Vector3& point) const {
        const Vector4 r = *this * Vector4(point, 1.0f);
        return {r.x, r.y, r.z};
    }
    // The direction transformed by the 3x3 part (no translation).
    Vector3 MultiplyVector(const Vector3& direction) const;

    Matrix4x4 Transposed() const;
    // The inverse; the zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    // The translation column.
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    const float* data() const { return m.data(); }
};

} // namespace engine
