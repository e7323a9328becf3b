/*
 * Checks how a Camera maps between world, viewport and screen, how it casts rays, which camera
 * counts as main, and that its answers follow later changes. The expected points are worked out by
 * hand for a 200 by 100 screen, which makes the aspect 2. Viewport points run from 0 to 1 across
 * the view, with the distance along the view direction as their third value. The last test needs
 * no hand-made numbers: it compares a camera already in use with a new one given the same state.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(200, 100); }
    // Screen and World are shared by the whole process, so both are put back for whichever test
    // runs next.
    void TearDown() override {
        World::Reset();
        Screen::SetSize(1280, 720);
    }
    // The default tag makes the camera a candidate for Camera::main(); pass another tag for one
    // that must not be.
    Camera* Make(const char* tag = Camera::MAIN_CAMERA_TAG) {
        GameObject* object = GameObject::Create("camera");
        object->SetTag(tag);
        return object->AddComponent<Camera>();
    }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, PerspectiveViewportPointsOfKnownPositions) {
    Camera* camera = Make();
    camera->transform()->SetPosition({0, 0, -10});
    camera->SetFieldOfView(90.0f); // at distance d the view is 2d tall and 4d wide (aspect 2)
    struct Case {
        Vector3 world;
        Vector3 viewport;
    };
    // The last case stands 20 away, where the half width is 40: x = 10 is a quarter of that, and
    // 0.5 + 0.25 / 2 = 0.625.
    const Case cases[] = {
        {{0, 0, 0}, {0.5f, 0.5f, 10}},
        {{20, 10, 0}, {1.0f, 1.0f, 10}},   // top-right corner at distance 10
        {{-20, -10, 0}, {0.0f, 0.0f, 10}}, // bottom-left corner
        {{10, 0, 10}, {0.625f, 0.5f, 20}},
    };
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
        // The way back must return the world point, using the distance in the third value to pick
        // the place along the ray.
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world, 1e-3f);
    }
    ExpectNear(camera->WorldToScreenPoint({20, 10, 0}), {200, 100, 10});
}

TEST_F(CameraTest, TurnedAndOrthographicCamerasAndRays) {
    Camera* camera = Make();
    camera->transform()->SetPosition({5, 0, 0});
    camera->transform()->SetEulerAngles({0, -90, 0}); // looking down -x
    ExpectNear(camera->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 5});
    // Seen looking down -x, +z is on the camera's right.
    EXPECT_GT(camera->WorldToViewportPoint({0, 0, 1}).x, 0.5f);

    // Pixel (100, 50) is the middle of the screen, so the ray runs straight along the view. It
    // starts on the near plane, not at the camera, hence the near distance taken off x = 5.
    const Ray centre = camera->ScreenPointToRay({100, 50, 0});
    ExpectNear(centre.direction, {-1, 0, 0});
    ExpectNear(centre.origin, {5.0f - camera->nearClipPlane(), 0, 0});

    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.0f);
    ExpectNear(camera->WorldToViewportPoint({0, 2, 4}), {1.0f, 1.0f, 5}); // half width 4, half height 2
    // Viewport (0, 0) is the bottom-left corner: 2 down and 4 to the left, which is -z for this
    // camera. In an orthographic view the rays differ in origin and share one direction.
    const Ray parallel = camera->ViewportPointToRay({0.0f, 0.0f, 0});
    ExpectNear(parallel.direction, {-1, 0, 0});
    ExpectNear(parallel.origin, {5.0f - camera->nearClipPlane(), -2, -4});
}

TEST_F(CameraTest, MainIsTheFirstTaggedActiveCameraAndTargetsSetTheSize) {
    EXPECT_EQ(Camera::main(), nullptr);
    // A camera without the main tag must not be chosen, even when it is the only one.
    Camera* untagged = Make("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = Make();
    Camera* second = Make();
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    // A lower depth sorts earlier, so second moves ahead of the untagged camera although that one
    // was created first.
    second->SetDepth(-1.0f);
    EXPECT_EQ(Camera::AllCameras().front(), second);
    EXPECT_EQ(Camera::AllCameras().back(), untagged);

    EXPECT_EQ(second->pixelWidth(), 200);
    // With a target texture the size comes from the texture instead of the screen: 64 by 32, again
    // an aspect of 2.
    second->SetTargetTexture(std::make_shared<RenderTexture>(64, 32));
    EXPECT_EQ(second->pixelWidth(), 64);
    EXPECT_FLOAT_EQ(second->aspect(), 2.0f);
}

// One named change to a camera's view. It gets both the camera and its parent, since moving either
// one alters what the camera sees.
struct ViewChange {
    const char* what;
    std::function<void(Camera* camera, Transform* rig)> change;
};

// A camera on a rig is asked for its points and matrices, then something that shapes its view
// changes: it answers as a camera never asked before would, with the same pose and settings.
TEST_F(CameraTest, AnAskedCameraSeesEveryChangeOfPoseProjectionOrSize) {
    const std::vector<ViewChange> changes = {
        {"the camera moved", [](Camera* camera, Transform*) { camera->transform()->SetLocalPosition({1, 2, -8}); }},
        {"the camera turned", [](Camera* camera, Transform*) { camera->transform()->SetLocalEulerAngles({10, 25, 0}); }},
        {"the rig moved", [](Camera*, Transform* rig) { rig->SetPosition({-4, 3, 0}); }},
        {"the rig turned", [](Camera*, Transform* rig) { rig->SetLocalEulerAngles({0, -30, 0}); }},
        {"the camera put under another parent", [](Camera* camera, Transform*) {
             Transform* other = GameObject::Create("other")->transform();
             other->SetPosition({0, 0, 6});
             camera->transform()->SetParent(other, false);
         }},
        {"the field of view", [](Camera* camera, Transform*) { camera->SetFieldOfView(35.0f); }},
        {"the clip planes", [](Camera* camera, Transform*) {
             camera->SetNearClipPlane(1.0f);
             camera->SetFarClipPlane(50.0f);
         }},
        {"orthographic", [](Camera* camera, Transform*) { camera->SetOrthographic(true); }},
        {"the screen size", [](Camera*, Transform*) { Screen::SetSize(640, 480); }},
        {"a target texture", [](Camera* camera, Transform*) { camera->SetTargetTexture(std::make_shared<RenderTexture>(50, 100)); }},
    };
    const Vector3 probes[] = {{0, 0, 0}, {3, -1, 4}, {-6, 2, 12}};
    for (const ViewChange& c : changes) {
        SCOPED_TRACE(c.what);
        // One of the changes resizes the screen, so the size is set again for each case.
        Screen::SetSize(200, 100);
        Transform* rig = GameObject::Create("rig")->transform();
        rig->SetPosition({0, 1, -10});
        Camera* camera = Make();
        camera->transform()->SetParent(rig, false);
        // These answers are thrown away on purpose. Asking before the change gives the camera the
        // chance to keep results, and any it wrongly kept would show in the comparison below.
        for (const Vector3& p : probes) (void)camera->WorldToViewportPoint(p);
        (void)camera->projectionMatrix();
        (void)camera->worldToCameraMatrix();
        c.change(camera, rig);

        // Made after the change and given the world pose directly, without a parent, so it has
        // nothing old to hold on to. A new setting that shapes the view has to be copied here too,
        // or the two cameras will differ for that reason alone.
        Camera* fresh = Make("Untagged");
        fresh->transform()->SetPosition(camera->transform()->position());
        fresh->transform()->SetRotation(camera->transform()->rotation());
        fresh->SetFieldOfView(camera->fieldOfView());
        fresh->SetNearClipPlane(camera->nearClipPlane());
        fresh->SetFarClipPlane(camera->farClipPlane());
        fresh->SetOrthographic(camera->orthographic());
        fresh->SetOrthographicSize(camera->orthographicSize());
        fresh->SetTargetTexture(camera->targetTexture());
        for (const Vector3& p : probes) {
            ExpectNear(camera->WorldToViewportPoint(p), fresh->WorldToViewportPoint(p));
            // Screen values are in pixels, up to hundreds of times larger than viewport ones, so
            // the tolerance is wider.
            ExpectNear(camera->WorldToScreenPoint(p), fresh->WorldToScreenPoint(p), 1e-2f);
            ExpectNear(camera->ViewportToWorldPoint({0.25f, 0.75f, 5}), fresh->ViewportToWorldPoint({0.25f, 0.75f, 5}), 1e-3f);
        }
        const Ray ray = camera->ScreenPointToRay({30, 40, 0});
        const Ray expected = fresh->ScreenPointToRay({30, 40, 0});
        ExpectNear(ray.origin, expected.origin, 1e-3f);
        ExpectNear(ray.direction, expected.direction);
        for (int i = 0; i < 16; ++i) {
            EXPECT_NEAR(camera->projectionMatrix().m[static_cast<std::size_t>(i)], fresh->projectionMatrix().m[static_cast<std::size_t>(i)], 1e-4f);
            EXPECT_NEAR(camera->worldToCameraMatrix().m[static_cast<std::size_t>(i)], fresh->worldToCameraMatrix().m[static_cast<std::size_t>(i)], 1e-4f);
        }
        // TearDown runs only once, after the last case; without this the rigs and cameras of
        // earlier cases would pile up.
        World::Reset();
    }
}

} // namespace
