/*
 * Builds projection matrices and provides the product, transpose and inverse for transforms that
 * act on column vectors. Elements are addressed as (row, column), while Inverse works directly on
 * the column-major array behind them. The projections and MultiplyPoint belong together:
 * Perspective places the depth in w, and MultiplyPoint divides by it. Inverse signals a matrix it
 * treats as singular by returning zero, so callers that may pass one need to check for that.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) { return TRS(offset, Quaternion::identity(), Vector3::one()); }

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) { return TRS(Vector3::zero(), Quaternion::identity(), scale); }

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
    // Dividing by 360 rather than 180 converts to radians and halves the angle at once: 90 degrees
    // gives tan(45 degrees) = 1, so f is 1.
    const float f = 1.0f / std::tan(fieldOfViewDegrees * 3.14159265358979f / 360.0f);
    Matrix4x4 p = zero();
    p(0, 0) = f / aspect;
    p(1, 1) = f;
    // Camera space looks down +z: depth -1 at the near plane, +1 at the far plane.
    p(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    // With near 1 and far 3 the depth row is 2z - 3. At z = 1 that is -1 over w = 1, and at z = 3
    // it is 3 over w = 3, giving -1 and 1. The planes must differ, or the division is by zero.
    p(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    // Copies z into w, so the later divide shrinks distant points.
    p(3, 2) = 1.0f;
    return p;
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    // The entries not assigned below, including the bottom row, keep the values of a
    // default-constructed matrix.
    Matrix4x4 o;
    // Each axis is scaled to a width of 2 and then shifted to centre on 0: left 0 and right 10
    // give scale 0.2 and offset -1, so x = 10 lands on 1. Opposite sides must not be equal.
    o(0, 0) = 2.0f / (right - left);
    o(1, 1) = 2.0f / (top - bottom);
    o(2, 2) = 2.0f / (farPlane - nearPlane);
    o(0, 3) = -(right + left) / (right - left);
    o(1, 3) = -(top + bottom) / (top - bottom);
    o(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return o;
}

// The product applies o first and this matrix second, so the order of operands matters when
// transforms are chained.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r = zero();
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, column);
            r(row, column) = sum;
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    // A w of 1 lets the translation column take part.
    const Vector4 r = *this * Vector4(point, 1.0f);
    // With w at 0 there is no finite point to divide out, so the undivided coordinates are
    // returned instead of infinities or NaN.
    if (r.w == 0.0f) return {r.x, r.y, r.z};
    return {r.x / r.w, r.y / r.w, r.z / r.w};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& direction) const {
    // A w of 0 cancels the translation column, so moving an object leaves its directions
    // unchanged. No divide follows, which makes this unsuitable for projecting points.
    const Vector4 r = *this * Vector4(direction, 0.0f);
    return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::Transposed() const {
    Matrix4x4 t;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) t(row, column) = (*this)(column, row);
    }
    return t;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion over the column-major array.
    const auto& a = m;
    std::array<float, 16> inv{};
    // The sixteen entries form the adjugate: signed 3x3 cofactors, already transposed into their
    // final places but not yet divided by the determinant. A sign or index changed in one of them
    // spoils the inverse without any error.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The first row of the adjugate times the first column of the matrix is the determinant, so no
    // further cofactors are needed.
    const float determinant = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // The threshold is absolute and does not follow the matrix's scale: a uniform scale of 1e-7
    // has determinant 1e-21 and is treated as singular although it could be inverted
    // mathematically.
    if (std::fabs(determinant) < 1e-20f) return zero();
    Matrix4x4 r;
    for (std::size_t i = 0; i < 16; ++i) r.m[i] = inv[i] / determinant;
    return r;
}

} // namespace engine
