/*
 * Builds a small arena by hand and checks how the controller sizes ground and walls, answers
 * whether a point is inside and tiles the ground texture. AddEnvironment fills the fake provider;
 * MakeArena wires the ground, the bounds container and the location index into a controller and
 * then normally calls Construct, which does the sizing. Whatever should shape the arena, be it
 * environment, custom size or camera, must therefore be in place before Construct. Later changes
 * arrive through the index variable, which the controller listens to, or through UpdateTiling.
 * Tests that build several arenas reset the world in between.
 */
#include "game/support/EngineFixture.h"

#include "game/Scripts/Configs/Locations/EnvironmentConfig.h"
#include "game/Scripts/Configs/Locations/IGetEnvironmentConfig.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationBound.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeLayers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/signals/Variable.h"

#include <memory>
#include <vector>

namespace {

// Answers the environment of the index variable's value, cycling, as the location collection does.
struct FakeEnvironments : game::IGetEnvironmentConfig {
    // Not owned here; the fixture keeps the objects alive.
    std::vector<game::EnvironmentConfig*> environments;
    engine::IntVariable* index = nullptr;
    game::EnvironmentConfig* GetEnvironmentConfig() const override {
        // An empty list answers null, which is how a test gets an arena without an environment. It
        // also keeps the modulo below away from a zero divisor.
        if (environments.empty()) return nullptr;
        // With two environments the values 0, 1 and 2 give the first, the second and the first
        // again. Without an index variable the first one is used.
        return environments[static_cast<std::size_t>(index ? index->Value() : 0) % environments.size()];
    }
};

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class LocationControllerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        environments.index = &index;
    }
    // The world is emptied first, while index and environments still exist, because the arenas in
    // it refer to both.
    void TearDown() override {
        engine::World::Reset();
        EngineFixture::TearDown();
    }

    game::EnvironmentConfig* AddEnvironment(engine::Vector2 size, float extra = 0.0f, float height = 5.0f, float depth = 1.0f,
                                            float tile = 20.0f) {
        auto environment = std::make_unique<game::EnvironmentConfig>();
        environment->locationSize = size;
        environment->groundExtraSize = extra;
        environment->boundsHeight = height;
        environment->boundsDepth = depth;
        environment->tileSizeInWorld = tile;
        // The fixture owns the environment from here on, so a test that clears the provider's list
        // takes it out of use without freeing it.
        owned.push_back(std::move(environment));
        // The place in this list is the index value that selects the environment.
        environments.environments.push_back(owned.back().get());
        return owned.back().get();
    }

    // The arena as the game scene lays it out, set up through injection's Construct.
    game::LocationController* MakeArena(bool construct = true) {
        engine::GameObject* root = engine::GameObject::Create("Location");
        ground = engine::GameObject::Create("Ground", root->transform());
        // Lays the upright quad flat. Its local y then runs along world z, which is why the
        // ground's scale reads width, depth, 1.
        ground->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        ground->AddComponent<engine::MeshRenderer>()->SetMesh(engine::Mesh::Quad());
        groundCollider = ground->AddComponent<engine::BoxCollider>();
        bounds = engine::GameObject::Create("Bounds", root->transform());
        auto* controller = root->AddComponent<game::LocationController>();
        controller->locationIndex = &index;
        controller->groundCollider = groundCollider;
        controller->boundsContainer = bounds->transform();
        controller->boundsTemplate = "Gameplay/Arena/Bound";
        // With construct false the caller can still set fields that Construct reads, such as the
        // custom size, and then calls it itself.
        if (construct) controller->Construct({}, &environments, {});
        return controller;
    }

    // Call it before MakeArena, because the controller takes its starting height from the camera
    // during Construct. The tag is what marks the camera as the main one.
    engine::Camera* MakeCamera(float height) {
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->SetTag(engine::Camera::MAIN_CAMERA_TAG);
        object->transform()->SetPosition({0.0f, height, -10.0f});
        return object->AddComponent<engine::Camera>();
    }

    engine::IntVariable index;
    FakeEnvironments environments;
    std::vector<std::unique_ptr<game::EnvironmentConfig>> owned;
    // These three point into the arena made last; each MakeArena call replaces them.
    engine::GameObject* ground = nullptr;
    engine::BoxCollider* groundCollider = nullptr;
    engine::GameObject* bounds = nullptr;
};

// Position and scale are local to the bounds container. The scale's x is the wall's length
// whichever way the wall runs, and facing points into the arena.
struct Wall {
    engine::Vector3 position;
    engine::Vector3 scale;
    engine::Vector3 facing;
};

// One arena and the measures it must come out with. The walls are listed in the controller's own
// order: +z, -z, -x, +x.
struct SizingCase {
    const char* name;
    engine::Vector2 size;
    float extra;
    float height;
    float depth;
    bool useCustom;
    engine::Vector2 custom;
    engine::Vector2 expectedSize;
    engine::Vector3 groundScale;
    Wall walls[4];
};

TEST_F(LocationControllerTest, SizesTheGroundAndWallsFromTheEnvironment) {
    const engine::Vector3 toMinusZ{0, 0, -1}, toPlusZ{0, 0, 1}, toPlusX{1, 0, 0}, toMinusX{-1, 0, 0};
    // The ground is size plus extra: 90 + 30 by 60 + 30 gives 120 by 90. A wall stands at half the
    // size and half its height. In these rows its length is the side less depth minus one: depth 1
    // leaves 200 as it is, depth 2 turns 90 into 89 and 60 into 59. The wall's own z scale stays 1
    // at either depth.
    const SizingCase cases[] = {
        {"200 x 100, walls 5 high and 1 deep", {200, 100}, 0, 5, 1, false, {}, {200, 100}, {200, 100, 1},
         {{{0, 2.5f, 50}, {200, 5, 1}, toMinusZ},
          {{0, 2.5f, -50}, {200, 5, 1}, toPlusZ},
          {{-100, 2.5f, 0}, {100, 5, 1}, toPlusX},
          {{100, 2.5f, 0}, {100, 5, 1}, toMinusX}}},
        {"ground beyond the walls, low deep walls", {90, 60}, 30, 3, 2, false, {}, {90, 60}, {120, 90, 1},
         {{{0, 1.5f, 30}, {89, 3, 1}, toMinusZ},
          {{0, 1.5f, -30}, {89, 3, 1}, toPlusZ},
          {{-45, 1.5f, 0}, {59, 3, 1}, toPlusX},
          {{45, 1.5f, 0}, {59, 3, 1}, toMinusX}}},
        {"a custom size wins over the environment's", {200, 100}, 10, 5, 1, true, {60, 40}, {60, 40}, {70, 50, 1},
         {{{0, 2.5f, 20}, {60, 5, 1}, toMinusZ},
          {{0, 2.5f, -20}, {60, 5, 1}, toPlusZ},
          {{-30, 2.5f, 0}, {40, 5, 1}, toPlusX},
          {{30, 2.5f, 0}, {40, 5, 1}, toMinusX}}},
    };
    for (const SizingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves a single environment in the list, so that index 0 answers with this row's.
        environments.environments.clear();
        AddEnvironment(c.size, c.extra, c.height, c.depth);
        game::LocationController* arena = MakeArena(false);
        arena->useCustomSize = c.useCustom;
        arena->customSize = c.custom;
        arena->Construct({}, &environments, {});

        EXPECT_EQ(arena->LocationSize().x, c.expectedSize.x);
        EXPECT_EQ(arena->LocationSize().y, c.expectedSize.y);
        ExpectNear(ground->transform()->localScale(), c.groundScale);
        // The ground's collider covers the ground and lies just below it.
        const engine::Bounds groundBox = groundCollider->bounds();
        // The y scale of the flat ground shows up as the box's z size, and the box's height is the
        // fixed thickness rather than anything from the environment.
        ExpectNear(groundBox.size(), {c.groundScale.x, game::LocationController::GROUND_THICKNESS, c.groundScale.y});
        EXPECT_NEAR(groundBox.max().y, 0.0f, 1e-3f);

        ASSERT_EQ(arena->Bounds().size(), 4u);
        // Counted in the container as well, so that a wall missing from the controller's list
        // would be noticed.
        ASSERT_EQ(bounds->transform()->children().size(), 4u);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            engine::GameObject* wall = arena->Bounds()[static_cast<std::size_t>(i)].Get();
            ASSERT_NE(wall, nullptr);
            EXPECT_EQ(wall->name(), "Bound_" + std::to_string(i));
            EXPECT_EQ(wall->transform()->parent(), bounds->transform());
            ExpectNear(wall->transform()->localPosition(), c.walls[i].position);
            ExpectNear(wall->transform()->localScale(), c.walls[i].scale);
            ExpectNear(wall->transform()->forward(), c.walls[i].facing);
            EXPECT_EQ(wall->layer(), game::SnakeLayers::OBSTACLE);
            ASSERT_NE(wall->GetComponent<game::LocationBound>(), nullptr);
            // The wall's collider stands on the wall's line, across the arena's side.
            const engine::Bounds box = wall->GetComponent<engine::BoxCollider>()->bounds();
            // The first two walls run along x. The other two are turned a quarter, so their
            // length, still held in the scale's x, shows up as the box's z size.
            const bool spansX = i < 2;
            EXPECT_NEAR(box.size().x, spansX ? c.walls[i].scale.x : 1.0f, 1e-3f);
            EXPECT_NEAR(box.size().z, spansX ? 1.0f : c.walls[i].scale.x, 1e-3f);
            // A centre at half the height puts the foot on the ground: a wall 3 high is centred at
            // 1.5 and reaches down to 0.
            EXPECT_NEAR(box.min().y, 0.0f, 1e-3f);
        }
        engine::World::Reset();
    }
}

TEST_F(LocationControllerTest, WallsBounceEveryHeadAfterTheirOwnDelay) {
    AddEnvironment({200, 100});
    game::LocationController* arena = MakeArena();
    auto* wall = arena->Bounds()[0].Get()->GetComponent<game::LocationBound>();
    // A null head is enough here, since the wall's answer does not depend on which head asks.
    EXPECT_TRUE(wall->ShouldBounce(nullptr));
    EXPECT_EQ(wall->NextBounceDelay(), 0.1f);
}

TEST_F(LocationControllerTest, APointIsInBoundsOnlyStrictlyInsideTheWalls) {
    AddEnvironment({200, 100});
    game::LocationController* arena = MakeArena();
    struct Case {
        engine::Vector3 point;
        bool inside;
    };
    // Half of 200 x 100 gives limits of 100 along x and 50 along z. A point exactly on a limit is
    // outside, and crossing one limit is enough to be out. Height does not count, as the point at
    // y 500 shows.
    const Case cases[] = {
        {{0, 0, 0}, true},          {{99.9f, 0, 49.9f}, true},  {{-99.9f, 0, -49.9f}, true}, {{100, 0, 0}, false},
        {{0, 0, -50}, false},       {{-100.01f, 0, 0}, false},  {{0, 0, 50.5f}, false},      {{10, 500, -10}, true},
        {{100, 0, 50}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(arena->IsPointInBounds(c.point), c.inside) << c.point.x << ", " << c.point.z;
    }
}

TEST_F(LocationControllerTest, TilesTheGroundTextureByItsSizeAndShape) {
    struct Case {
        const char* name;
        int textureWidth;  // 0: untextured
        int textureHeight;
        engine::Vector2 size;
        float extra;
        float tile;
        engine::Vector2 tiling;
    };
    // Repeats are ground size over tile size: 200 / 20 = 10 and 100 / 20 = 5. The texture's shape
    // then raises one axis: 256 x 128 doubles z from 5 to 10, 128 x 256 doubles x from 10 to 20.
    // Extra ground is added before dividing, as in (90 + 30) / 20 = 6 and (60 + 10) / 50 = 1.4.
    const Case cases[] = {
        {"untextured counts as square", 0, 0, {200, 100}, 0, 20, {10, 5}},
        {"a wide texture repeats more along z", 256, 128, {200, 100}, 0, 20, {10, 10}},
        {"a tall texture repeats more along x", 128, 256, {200, 100}, 0, 20, {20, 5}},
        {"the extra ground is tiled too", 64, 64, {90, 90}, 30, 20, {6, 6}},
        {"bigger tiles repeat less", 0, 0, {90, 60}, 10, 50, {2, 1.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        environments.environments.clear();
        game::EnvironmentConfig* environment = AddEnvironment(c.size, c.extra, 5, 1, c.tile);
        // Lives for this row only; the reset at the end of the row removes the arena while the
        // material still exists.
        engine::MaterialAsset material;
        // A width of 0 leaves the material without a texture.
        if (c.textureWidth > 0) material.material()->SetMainTexture(std::make_shared<engine::Texture2D>(c.textureWidth, c.textureHeight));
        environment->groundMaterial = &material;
        game::LocationController* arena = MakeArena();
        EXPECT_NEAR(arena->InitialTiling().x, c.tiling.x, 1e-3f);
        EXPECT_NEAR(arena->InitialTiling().y, c.tiling.y, 1e-3f);
        // Without a camera the ground is tiled as seen from the starting height.
        const auto& groundMaterial = ground->GetComponent<engine::MeshRenderer>()->material();
        ASSERT_NE(groundMaterial, nullptr);
        EXPECT_NEAR(groundMaterial->mainTextureScale().x, c.tiling.x, 1e-3f);
        EXPECT_NEAR(groundMaterial->mainTextureScale().y, c.tiling.y, 1e-3f);
        // The ground is drawn with a material of its own, which shares this texture and differs in
        // its tiling.
        EXPECT_EQ(groundMaterial->mainTexture(), material.material()->mainTexture());
        // The environment's own material is left as it was.
        EXPECT_EQ(material.material()->mainTextureScale().x, 1.0f);
        engine::World::Reset();
    }
}

TEST_F(LocationControllerTest, TheTilingFollowsTheCameraHeightFromItsStartingHeight) {
    AddEnvironment({200, 100});
    engine::Camera* camera = MakeCamera(20.0f);
    game::LocationController* arena = MakeArena();
    EXPECT_EQ(arena->MainCamera(), camera);
    EXPECT_EQ(arena->InitialCameraY(), 20.0f);
    const auto& material = ground->GetComponent<engine::MeshRenderer>()->material();
    EXPECT_NEAR(material->mainTextureScale().x, 10.0f, 1e-4f);
    camera->transform()->SetPosition({0.0f, 40.0f, 0.0f}); // zoomed out twice as far
    // The tiling is the starting one times starting height over current height: 10 x 20 / 40 = 5
    // along x and 5 x 20 / 40 = 2.5 along z. It is called directly, so no frame has to be stepped.
    arena->UpdateTiling();
    EXPECT_NEAR(material->mainTextureScale().x, 5.0f, 1e-4f);
    EXPECT_NEAR(material->mainTextureScale().y, 2.5f, 1e-4f);
    camera->transform()->SetPosition({0.0f, 0.0f, 0.0f}); // on the ground: counted as the lowest height
    // Height 0 is raised to the minimum of 5 before the division, which gives 10 x 20 / 5 = 40.
    arena->UpdateTiling();
    EXPECT_NEAR(material->mainTextureScale().x, 40.0f, 1e-4f);
}

// Without a camera the default height is taken as the start. A camera at 2 lies below the minimum
// and is counted as standing at it. The reset in between removes the first arena, so the second
// one starts in an empty world.
TEST_F(LocationControllerTest, ALowCameraCountsAsFiveHighAndNoCameraAsFifty) {
    AddEnvironment({200, 100});
    EXPECT_EQ(MakeArena()->InitialCameraY(), game::LocationController::DEFAULT_CAMERA_HEIGHT);
    engine::World::Reset();
    MakeCamera(2.0f);
    EXPECT_EQ(MakeArena()->InitialCameraY(), game::LocationController::MIN_CAMERA_HEIGHT);
}

TEST_F(LocationControllerTest, ANewLocationIndexResizesTheArenaAndReplacesTheWalls) {
    AddEnvironment({200, 100});
    AddEnvironment({60, 80}, 20);
    game::LocationController* arena = MakeArena();
    // A reference rather than a plain pointer, because the wall is destroyed below and is then
    // asked whether it still lives.
    const engine::Ref<engine::GameObject> firstWall = arena->Bounds()[0];
    // The controller reacts within SetValue: size, ground and new walls are checked before a frame
    // is stepped.
    index.SetValue(1);
    EXPECT_EQ(arena->LocationSize().x, 60.0f);
    EXPECT_EQ(arena->LocationSize().y, 80.0f);
    // The second environment's extra ground is counted in: 60 + 20 by 80 + 20.
    ExpectNear(ground->transform()->localScale(), {80, 100, 1});
    ASSERT_EQ(arena->Bounds().size(), 4u);
    // The wall on the +x side has moved from 100 to half of the new width of 60.
    ExpectNear(arena->Bounds()[3].Get()->transform()->localPosition(), {30, 2.5f, 0});
    Step(); // the old walls go at the end of the frame
    EXPECT_FALSE(firstWall.IsAlive());
    // Counted after the step, when the replaced walls have left the container and just the new
    // four remain.
    EXPECT_EQ(bounds->transform()->children().size(), 4u);
}

TEST_F(LocationControllerTest, ADestroyedArenaNoLongerFollowsTheLocationIndex) {
    AddEnvironment({200, 100});
    AddEnvironment({60, 80});
    game::LocationController* arena = MakeArena();
    // The destruction takes effect with the step that follows, so the index may be changed only
    // after it.
    engine::GameObject::Destroy(arena->gameObject());
    Step();
    index.SetValue(1); // would crash or rebuild walls if it still listened
    // The arena was the one listener in this test, so a count of zero shows that it has
    // unsubscribed.
    EXPECT_TRUE(index.OnValueChanged.HandlerCount() == 0);
}

TEST_F(LocationControllerTest, WithoutAnEnvironmentTheArenaKeepsTheDefaultSizeAndSaysSo) {
    testsupport::LogCapture errors(engine::LogLevel::Error);
    // No environment was added, so the provider answers null during Construct. The log capture has
    // to exist before this call to see the error.
    game::LocationController* arena = MakeArena();
    EXPECT_TRUE(errors.Has({"[LocationController]", "No environment"}));
    // The expected size is read from a default-made config instead of being written out, so the
    // test still holds when the defaults change.
    const game::EnvironmentConfig defaults;
    EXPECT_EQ(arena->LocationSize().x, defaults.locationSize.x);
    EXPECT_EQ(arena->LocationSize().y, defaults.locationSize.y);
    // A missing environment does not leave the arena open: the four walls are built all the same.
    EXPECT_EQ(arena->Bounds().size(), 4u);
}

} // namespace
