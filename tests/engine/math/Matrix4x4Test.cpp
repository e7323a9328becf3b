/*
 * Checks that matrices agree with the engine's transforms and quaternions, that inversion works,
 * and that projections map view volumes to clip space. The hierarchy test builds real game objects
 * and therefore resets the World at its end; the other tests use plain values only.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace

TEST(Matrix4x4Test, TrsAgreesWithTheTransformHierarchy) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    parent->transform()->SetLocalPosition({1, 2, 3});
    parent->transform()->SetLocalEulerAngles({10, 70, -30});
    // The uneven parent scale combined with a rotated child produces shear, which a single
    // position, rotation and scale could not express; the matrix product has to carry it.
    parent->transform()->SetLocalScale({2, 1, 0.5f});
    child->transform()->SetLocalPosition({-1, 4, 2});
    child->transform()->SetLocalEulerAngles({45, 0, 15});

    const Matrix4x4 parentMatrix = Matrix4x4::TRS(parent->transform()->localPosition(), parent->transform()->localRotation(),
                                                  parent->transform()->localScale());
    const Matrix4x4 childMatrix = Matrix4x4::TRS(child->transform()->localPosition(), child->transform()->localRotation(),
                                                 child->transform()->localScale());
    const Vector3 local{0.3f, -2.0f, 5.0f};
    // The right-hand matrix acts first: child space to parent space, then parent space to world.
    ExpectNear((parentMatrix * childMatrix).MultiplyPoint3x4(local), child->transform()->TransformPoint(local));
    // Rotation matrix and quaternion turn vectors alike.
    const Quaternion q = Quaternion::Euler(33, -120, 75);
    ExpectNear(Matrix4x4::Rotate(q).MultiplyVector({1, 2, 3}), q * Vector3{1, 2, 3});
    // Reached even after a mismatch, because ExpectNear uses non-fatal checks.
    World::Reset();
}

TEST(Matrix4x4Test, InverseUndoesAndSingularGivesZero) {
    const Matrix4x4 m = Matrix4x4::TRS({4, -2, 9}, Quaternion::Euler(20, 40, 60), {3, 2, 1});
    const Matrix4x4 product = m * m.Inverse();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) EXPECT_NEAR(product(row, column), row == column ? 1.0f : 0.0f, 1e-5f);
    }
    // A scale of 0 on y flattens space and cannot be undone; the answer is then the zero matrix.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::zero());
    EXPECT_EQ(m.Transposed().Transposed(), m);
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumToClipSpaceLookingDownPlusZ) {
    // At 90 degrees the near plane at distance 1 has a half height of tan(45) = 1, and aspect 2
    // makes the half width 2, so its corner is (2, 1, 1).
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    ExpectNear(p.MultiplyPoint({0, 0, 1}), {0, 0, -1});      // near plane centre
    ExpectNear(p.MultiplyPoint({0, 0, 100}), {0, 0, 1});     // far plane centre
    ExpectNear(p.MultiplyPoint({2, 1, 1}), {1, 1, -1});      // top-right corner of the near plane (fov 90, aspect 2)
    // Depth is not linear in distance: after the division by w, 10 maps to about 0.82 and 20 to
    // about 0.92.
    EXPECT_LT(p.MultiplyPoint({0, 0, 10}).z, p.MultiplyPoint({0, 0, 20}).z); // farther is deeper

    const Matrix4x4 o = Matrix4x4::Orthographic(-4, 4, -3, 3, 0, 10);
    // The far corner and the near corner of the box land on opposite corners of the clip cube,
    // with depth running from -1 to 1.
    ExpectNear(o.MultiplyPoint({4, 3, 10}), {1, 1, 1});
    ExpectNear(o.MultiplyPoint({-4, -3, 0}), {-1, -1, -1});
}
