#include "FoodFixture.h"

#include "game/Components/Helpers/CameraHelper.h"
#include "game/Scripts/Core/Gameplay/Food/FoodRenderingManager.h"
#include "game/support/CameraHelperTestAccess.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <cctype>
#include <string>
#include <vector>

using foodtest::FoodFixture;
using game::FoodPiece;

namespace {

// The rendering manager with the player's camera state set by the test.
class TestRenderingManager : public game::FoodRenderingManager {
public:
    bool hasCamera = false;
    bool atMax = false;

protected:
    bool ReadCamera(float& distanceProgress, bool& distanceAtMax) override {
        distanceProgress = 0.0f;
        distanceAtMax = atMax;
        return hasCamera;
    }
};

// A camera 30 above the origin looking straight down, and the always-running updater.
class FoodRenderingFixture : public FoodFixture {
protected:
    void SetUp() override {
        FoodFixture::SetUp();
        game::CameraHelperTestAccess::ResetCache();
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform()->SetPosition({0.0f, 30.0f, 0.0f});
        cameraObject->transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        updater = engine::GameObject::Create("Always")->AddComponent<game::SceneUpdater>();
        updater->SetState(true);
        container.Bind<game::IUpdater>().FromInstance(updater);
        arenaSize = {400.0f, 400.0f};
        spawner->singleChunkSize = {100.0f, 100.0f};
        Build();
        manager.checkViewportOffset = 0.0f;
        container.Call(static_cast<game::FoodRenderingManager*>(&manager), &game::FoodRenderingManager::Construct);
    }

    void TearDown() override {
        manager.Dispose();
        game::CameraHelperTestAccess::ResetCache();
        FoodFixture::TearDown();
    }

    FoodPiece* Piece(const engine::Vector3& at) { return spawner->SpawnFood(at, false, true, nullptr, 1.0f, 1.0f, {}); }

    static bool Drawn(const FoodPiece* piece) {
        for (const engine::MeshRenderer* renderer : piece->allRenderers) {
            if (!renderer->enabled()) return false;
        }
        return true;
    }

    game::SceneUpdater* updater = nullptr;
    TestRenderingManager manager;
};

struct VisibilityCase {
    const char* name;
    engine::Vector3 position;
    float offset;
    bool visible;
};

class FoodVisibilityTest : public FoodRenderingFixture, public ::testing::WithParamInterface<VisibilityCase> {};

// On each check, exactly the pieces in the camera's view (shrunk by the offset) are drawn.
TEST_P(FoodVisibilityTest, OnlyPiecesInViewAreDrawn) {
    const VisibilityCase& c = GetParam();
    manager.checkViewportOffset = c.offset;
    FoodPiece* piece = Piece(c.position);
    ASSERT_NE(piece, nullptr);
    Advance(0.2f);
    EXPECT_EQ(piece->IsVisible(), c.visible) << c.name;
    EXPECT_EQ(Drawn(piece), c.visible) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Positions, FoodVisibilityTest,
                         ::testing::Values(VisibilityCase{"under the camera", {0, 0, 0}, 0.0f, true},
                                           VisibilityCase{"far away", {180, 0, 180}, 0.0f, false},
                                           VisibilityCase{"behind the edge", {0, 0, -150}, 0.0f, false},
                                           VisibilityCase{"centre with a large inset", {0, 0, 0}, 0.45f, true},
                                           VisibilityCase{"off centre with a large inset", {8, 0, 0}, 0.45f, false}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// ---- Visibility over the food grid: the same answer as testing every piece ----

struct ViewCase {
    const char* name;
    engine::Vector3 position;
    engine::Vector3 euler;
    bool orthographic;
    float offset;
    bool someInView;
};

class FoodGridVisibilityTest : public FoodRenderingFixture, public ::testing::WithParamInterface<ViewCase> {
protected:
    static engine::Camera* Camera() { return game::CameraHelper::MainCamera(); }

    static void Place(const engine::Vector3& position, const engine::Vector3& euler, bool orthographic) {
        engine::Camera* camera = Camera();
        camera->transform()->SetPosition(position);
        camera->transform()->SetRotation(engine::Quaternion::Euler(euler));
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(20.0f);
    }

    // Pieces over the whole arena and a little past its edges, most on the ground, some higher.
    static engine::Vector3 RandomPoint() {
        const float y = engine::Random::Range(0.0f, 1.0f) < 0.8f ? 0.0f : engine::Random::Range(0.0f, 3.0f);
        return {engine::Random::Range(-215.0f, 215.0f), y, engine::Random::Range(-215.0f, 215.0f)};
    }

    // Every filed piece is drawn exactly when the camera maps its position inside the window;
    // answers how many are.
    int ExpectDrawnExactlyInView(const char* name, const char* when) {
        const game::ViewportProjector projector(Camera());
        int inView = 0;
        for (FoodPiece* piece : *spawner->GetAllFood()) {
            const engine::Vector3 p = piece->transform()->position();
            const bool expected = projector.IsVisible(p, manager.checkViewportOffset);
            EXPECT_EQ(piece->IsVisible(), expected) << name << ", " << when << ": piece at " << p.x << ", " << p.y << ", " << p.z;
            EXPECT_EQ(Drawn(piece), expected) << name << ", " << when;
            inView += expected ? 1 : 0;
        }
        return inView;
    }
};

// Each check draws exactly the pieces that a test of every piece would: for views straight down,
// slanted, towards the horizon, upwards (the projection mirrors the ground behind the camera onto
// the screen), from just above the ground and orthographic, with insets; also after the camera
// turned and moved, pieces moved, were eaten and were spawned.
TEST_P(FoodGridVisibilityTest, DrawsExactlyThePiecesInView) {
    const ViewCase& c = GetParam();
    spawner->singleChunkSize = {10.0f, 10.0f};
    Build();
    manager.checkViewportOffset = c.offset;
    std::vector<FoodPiece*> pieces;
    for (int i = 0; i < 2500; ++i) pieces.push_back(Piece(RandomPoint()));
    Place(c.position, c.euler, c.orthographic);
    Advance(0.2f);
    const int first = ExpectDrawnExactlyInView(c.name, "first check");
    const int total = static_cast<int>(spawner->GetAllFood()->size());
    if (c.someInView) {
        EXPECT_GT(first, 0) << c.name;
        EXPECT_LT(first, total) << c.name;
    } else {
        EXPECT_EQ(first, 0) << c.name;
    }

    Place(c.position + engine::Vector3{30.0f, 0.0f, -20.0f}, c.euler + engine::Vector3{0.0f, 40.0f, 0.0f}, c.orthographic);
    for (std::size_t i = 0; i < 300; ++i) pieces[i]->transform()->SetPosition(RandomPoint());
    for (std::size_t i = 300; i < 400; ++i) Eat(pieces[i]);
    for (int i = 0; i < 100; ++i) Piece(RandomPoint());
    Advance(0.2f);
    ExpectDrawnExactlyInView(c.name, "after the changes");
}

INSTANTIATE_TEST_SUITE_P(
    Views, FoodGridVisibilityTest,
    ::testing::Values(ViewCase{"straight down", {0, 30, 0}, {90, 0, 0}, false, 0.0f, true},
                      ViewCase{"slanted with the shipped inset", {10, 25, -20}, {55, 15, 0}, false, -0.05f, true},
                      ViewCase{"towards the horizon", {0, 3, 0}, {8, 30, 0}, false, 0.1f, true},
                      ViewCase{"upwards", {0, 2, 0}, {-35, 0, 0}, false, 0.0f, true},
                      ViewCase{"just above the ground", {50, 0.5f, 50}, {4, -60, 0}, false, 0.0f, true},
                      ViewCase{"orthographic", {0, 30, 0}, {90, 0, 0}, true, 0.0f, true},
                      ViewCase{"a narrow window", {0, 30, 0}, {70, 0, 0}, false, 0.3f, true},
                      ViewCase{"an empty window", {0, 30, 0}, {90, 0, 0}, false, 0.5f, false}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

class FoodRenderingManagerTest : public FoodRenderingFixture {};

// Visibility changes only at the next check: a piece that moves into view is drawn once the
// interval has passed.
// With the camera known, the interval comes from the curve (a second here).
TEST_F(FoodRenderingManagerTest, VisibilityFollowsTheCheckInterval) {
    game::CurvedValue interval;
    interval.outRange = {1.0f, 1.0f};
    manager.checkIntervalCurve = &interval;
    manager.hasCamera = true;
    FoodPiece* piece = Piece({180, 0, 180});
    Advance(1.1f); // one check, just after 1 s
    ASSERT_FALSE(piece->IsVisible());
    EXPECT_FLOAT_EQ(manager.CheckInterval(), 1.0f);
    piece->transform()->SetPosition({0, 0, 0});
    Advance(0.5f);
    EXPECT_FALSE(piece->IsVisible());
    Advance(0.6f);
    EXPECT_TRUE(piece->IsVisible());
    manager.checkIntervalCurve = nullptr;
}

// The first report of the farthest camera setting takes every piece's shadow off once, and the
// far look stays when the report goes away; new pieces keep their shadow until then.
TEST_F(FoodRenderingManagerTest, TheFarLookIsTakenOnceAndKept) {
    FoodPiece* near = Piece({1, 0, 1});
    manager.hasCamera = true;
    Advance(0.2f);
    EXPECT_TRUE(near->IsShadowOn());
    EXPECT_FALSE(manager.IsCameraFarAway());
    manager.atMax = true;
    Advance(0.5f);
    EXPECT_TRUE(manager.IsCameraFarAway());
    EXPECT_FALSE(near->IsShadowOn());
    EXPECT_FALSE(near->shadowRenderer->enabled());
    EXPECT_TRUE(near->modelRenderer->enabled());
    EXPECT_NEAR(near->transform()->eulerAngles().x, FoodPiece::FAR_ROTATION_ANGLE, 1e-3f);
    manager.atMax = false;
    Advance(0.5f);
    EXPECT_TRUE(manager.IsCameraFarAway());
    EXPECT_FALSE(near->IsShadowOn());
    EXPECT_FALSE(near->shadowRenderer->enabled());
}

// While the camera is near, visible pieces tilt with their height on the screen.
TEST_F(FoodRenderingManagerTest, VisiblePiecesTiltWithTheirPlaceOnTheScreen) {
    FoodPiece* low = Piece({0, 0, -8});
    FoodPiece* high = Piece({0, 0, 8});
    low->fakeRotationAngle = high->fakeRotationAngle = {0.0f, 40.0f};
    Advance(0.2f);
    ASSERT_TRUE(low->IsVisible());
    ASSERT_TRUE(high->IsVisible());
    const float lowTilt = low->transform()->eulerAngles().x;
    const float highTilt = high->transform()->eulerAngles().x;
    EXPECT_GT(highTilt, lowTilt + 1.0f);
    EXPECT_GE(lowTilt, 0.0f);
    EXPECT_LE(highTilt, 40.0f);
}

} // namespace
