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
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // Vertical field of view in degrees; camera space to clip space (depth -1 at near, 1 at far).
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    constexpr float operator()(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    constexpr float& operator()(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const;
    bool operator==(const Matrix4x4& o) const = default;

    // The point transformed, divided by w (projections); w = 0 gives the undivided point.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // The point transformed by the affine part only (no projective divide).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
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
