/*
 * Runs two render tests and judges them by pixels and draw counts. The first starts the engine
 * with a window, loads the level scene, enters the level state through a state machine the fixture
 * builds, and steps frames until the round runs. It then compares a screenshot with each body
 * part's own base colour. The second needs no level: it builds 21 snakes of 60 models straight
 * from the model factory, draws them and reads the renderer's statistics. Both fixtures clear the
 * global scene, prefab and asset registrations on teardown, so that one test's registrations do
 * not reach the next.
 */
#include "engine/render/RenderTestSupport.h"
#include "game/support/SnakeUITestAccess.h"
#include "game/support/LitColour.h"
#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/PrefabTestAccess.h"
#include "engine/support/SceneManagerTestAccess.h"
#include "engine/support/TestFolders.h"

#include "game/GameSetup.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelConfig.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelFactory.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/UI/SnakeUI.h"
#include "game/Scripts/Services/StateMachine/StateMachine.h"
#include "game/Scripts/Services/StateMachine/StateTransitionHolder.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::GameObject;
using engine::Vector3;

namespace {

bool LitIn(const rendertest::Pixel& p, const engine::Color& colour) { return testsupport::LitIn(p, colour, 0.45f); }

// The player's skin as it shows lit: clearly blue, brighter than the sky-blue background.
bool LooksLikePlayerSkin(const rendertest::Pixel& p) { return p[2] > 170 && p[2] > p[0] + 60; }

// The level scene drawn by the engine itself in an offscreen window.
class SnakeSkinSceneRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineSettings settings;
        settings.headless = false;
        settings.windowWidth = 320;
        settings.windowHeight = 240;
        settings.windowTitle = "SnakeSkinRenderTest";
        settings.assetsRoot = COILFRAY_ASSETS_DIR;
        settings.dataFolder = data.path();
        // A skip here leaves SetUp at once, but GoogleTest still runs TearDown. That is why
        // started is set only after this line: it keeps Shutdown from being called on an engine
        // that never came up.
        if (!engine::Engine::Initialize(settings)) GTEST_SKIP() << "no OpenGL 3.3 core context here (see the log above)";
        started = true;
        game::RegisterGame();
        shotPath = data.path() / "scene.png";
    }
    // The state machine is shut down and destroyed while the engine is still running, and the
    // registries are emptied last. Both the machine and the engine may be absent after a skip,
    // hence the two checks.
    void TearDown() override {
        if (machine) machine->DeInitialize();
        machine.reset();
        if (started) engine::Engine::Shutdown();
        engine::SceneManagerTestAccess::ClearRegistrations();
        engine::PrefabTestAccess::Clear();
        engine::AssetRegistryTestAccess::Clear();
    }
    // Goes through a PNG on disk: the engine writes it and stb_image reads it back. If
    // COILFRAY_KEEP_SHOTS names a folder, the file goes there and outlives the temporary one. On
    // failure the returned data is null, so callers must check it before reading pixels.
    rendertest::Screenshot Capture() {
        rendertest::Screenshot shot;
        if (const char* keep = std::getenv("COILFRAY_KEEP_SHOTS")) shotPath = std::filesystem::path(keep) / "snake_scene.png";
        if (!engine::Engine::SaveScreenshot(shotPath)) {
            ADD_FAILURE() << "no screenshot";
            return shot;
        }
        int channels = 0;
        // The last argument makes stb_image deliver four channels per pixel whatever the PNG
        // holds; the real count lands in channels and is not used.
        shot.data.reset(stbi_load(shotPath.string().c_str(), &shot.width, &shot.height, &channels, 4));
        EXPECT_NE(shot.data, nullptr);
        return shot;
    }
    // The level loop starts its round once the level state is entered; without the boot scene the
    // test runs the game's state machine itself.
    void EnterLevelState() {
        // The machine has to exist before the level state is entered below. It is a member because
        // it must stay alive for the frames stepped afterwards, until TearDown.
        machine = std::make_unique<game::StateMachine>(engine::Resources::Load<game::StateTransitionHolder>("Infrastructure/StateTransitionHolder"),
                                                       nullptr, "GameLoopStateMachine");
        engine::AssetRegistry::Load<game::AssetState>("States/LevelState")->Enter();
    }
    testsupport::TempFolder data;
    std::unique_ptr<game::StateMachine> machine;
    std::filesystem::path shotPath;
    bool started = false;
};

TEST_F(SnakeSkinSceneRenderTest, ThePlayersSkinShowsWhereItsSnakeIsAndTheBackgroundElsewhere) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("GameScene"));
    engine::Engine::Step(0.016f);
    EnterLevelState();
    game::SnakeController* player = nullptr;
    // The round starts after the level's start delay; then the models arrive and the parts grow in.
    game::SnakesManager* arena = nullptr;
    // Gives the round at most 300 frames of 0.016 s, which is 4.8 s of game time, and stops as
    // soon as it runs. The manager is looked up again after each step, and only on the root
    // objects themselves, not on their children.
    for (int i = 0; i < 300 && !(arena && arena->IsRoundRunning()); ++i) {
        engine::Engine::Step(0.016f);
        for (GameObject* root : engine::World::Instance().RootObjectsOf(engine::World::Instance().activeScene())) {
            if (auto* found = root->GetComponent<game::SnakesManager>()) arena = found;
        }
    }
    ASSERT_TRUE(arena && arena->IsRoundRunning()) << "the round never started";
    player = arena->GetLocalSnake();
    ASSERT_NE(player, nullptr);
    // Another 40 frames, or 0.64 s, for the models to load and the parts to grow before they are
    // measured.
    for (int i = 0; i < 40; ++i) engine::Engine::Step(0.016f);
    // The colour lookup further down takes the first entry of stage list 0 without a check, so a
    // part with no lists has to end the test here.
    for (const game::SnakeBodyPart* part : player->BodyParts()) ASSERT_FALSE(part->EvolutionRenderers().empty()) << "models not loaded";
    // The label's white text lies over the body behind the head; the skin is what is looked at here.
    ASSERT_NE(player->GetSnakeUI(), nullptr);
    game::SnakeUITestAccess::UiObject(*player->GetSnakeUI())->gameObject()->SetActive(false);
    // One more frame, so that the picture is drawn with the label already switched off.
    engine::Engine::Step(0.016f);
    const rendertest::Screenshot shot = Capture();
    ASSERT_NE(shot.data, nullptr);

    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    int skinParts = 0;
    for (const game::SnakeBodyPart* part : player->BodyParts()) {
        // Each part in the colour of the model it shows (the skin's banded variant every few parts).
        const engine::Color colour = part->EvolutionRenderers()[0].front().skinnedMeshRenderer->GetColor("_BaseColor");
        const Vector3 s = camera->WorldToScreenPoint(part->WorldCenter());
        // Counts matching pixels in a 5 by 5 square around the part's centre on screen. Ten of the
        // 25 are enough, which leaves room for shading, edges and overlapping neighbours.
        int skin = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) skin += LitIn(shot.AtScreen(s.x + static_cast<float>(dx), s.y + static_cast<float>(dy)), colour) ? 1 : 0;
        }
        if (skin >= 10) ++skinParts;
        else ADD_FAILURE() << "part " << part->gameObject()->name() << " at " << s.x << "," << s.y << ": " << skin << " skin pixels, centre "
                           << shot.AtScreen(s.x, s.y)[0] << "," << shot.AtScreen(s.x, s.y)[1] << "," << shot.AtScreen(s.x, s.y)[2];
    }
    EXPECT_EQ(skinParts, static_cast<int>(player->BodyParts().size())) << "every part of the player shows its skin";

    // Far from any snake the arena's plain ground shows, alike in the corners, and no skin colour.
    const std::pair<int, int> corners[] = {{2, 2}, {shot.width - 3, 2}, {2, shot.height - 3}, {shot.width - 3, shot.height - 3}};
    int alike = 0;
    for (const auto& [x, y] : corners) {
        EXPECT_FALSE(LooksLikePlayerSkin(shot.At(x, y)));
        int near = 0;
        // Each corner is also compared with itself, so near is at least 1. If three corners show
        // ground and one shows food, the ground corners each count 3 and the food corner 1, so
        // alike becomes 3 and passes.
        for (const auto& [ox, oy] : corners) near += rendertest::Near(shot.At(x, y), shot.At(ox, oy), 6) ? 1 : 0;
        alike = std::max(alike, near);
    }
    EXPECT_GE(alike, 3) << "food may lie in one corner, not in all";
}

// Many generated parts drawn together: every part of one stage mesh goes into one instanced
// batch, whatever its own colour and growth weight.
class SnakePartBatchRenderTest : public rendertest::OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        // The base SetUp may have skipped the test. Its skip does not leave this function, so the
        // check has to be made here.
        if (IsSkipped()) return;
        engine::AssetRegistry::SetRoot(COILFRAY_ASSETS_DIR);
        game::RegisterGame();
    }
    void TearDown() override {
        OffscreenFixture::TearDown();
        engine::SceneManagerTestAccess::ClearRegistrations();
        engine::PrefabTestAccess::Clear();
        engine::AssetRegistryTestAccess::Clear();
    }
    // Takes skin and slot joined together, so "Moss" and "Head" load the asset
    // Gameplay/Snake/Models/MossHead.
    static const game::SnakeModelConfig* Model(const std::string& name) {
        return engine::AssetRegistry::Load<game::SnakeModelConfig>("Gameplay/Snake/Models/" + name);
    }
};

TEST_F(SnakePartBatchRenderTest, TwentyOneSnakesOfSixtyPartsDrawInABatchPerStageMesh) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
    // Centred over the field and turned to look straight down. The parts lie from x = 0.9 (60 -
    // 59) to x = 54 (60 - 0) and from z = 0 to z = 28 (20 * 1.4), so the middle is near 27 and 14.
    cameraObject->transform()->SetPosition({27.0f, 40.0f, 14.0f});
    cameraObject->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(24.0f);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({60.0f, 30.0f, 0.0f});
    sun->AddComponent<engine::Light>();
    const char* skins[] = {"Moss", "Ember", "Plum"};
    for (int snake = 0; snake < 21; ++snake) {
        // The three skins take turns, seven snakes each: snake 0 is Moss, snake 1 Ember, snake 2
        // Plum, snake 3 Moss again.
        const std::string skin = skins[snake % 3];
        for (int part = 0; part < 60; ++part) {
            const char* slot = part == 0 ? "Head" : (part == 59 ? "Tail" : "Body");
            GameObject* model = game::SnakeModelFactory::Build(Model(skin + slot), skin + slot, nullptr);
            model->transform()->SetPosition({static_cast<float>(60 - part) * 0.9f, 0.0f, static_cast<float>(snake) * 1.4f});
            for (auto* skinned : model->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
                // Leaves active the first stage and the head's separate skin object. The other
                // stages would add meshes of their own and spoil the batch count.
                skinned->gameObject()->SetActive(skinned->gameObject()->name() == "Stage0" || skinned->gameObject()->name() == "Skin");
                // Spreads the growth weights from 0 to 99 so that neighbours differ: for snake 3,
                // part 2 gets (74 + 33) % 100 = 7 and part 3 gets 44. Batching must hold in spite
                // of that.
                skinned->SetBlendShapeWeight(0, static_cast<float>((part * 37 + snake * 11) % 100));
            }
            // Switches the stage objects directly under the model's first child, including any
            // that the renderer loop above did not reach.
            for (engine::Transform* stage : model->transform()->GetChild(0)->children()) stage->gameObject()->SetActive(stage->gameObject()->name() == "Stage0");
        }
    }
    const rendertest::Screenshot shot = DrawAndCapture();
    ASSERT_NE(shot.data, nullptr);
    SCOPED_TRACE(::testing::Message() << "batches " << renderer.lastFrameStats().batches << " instances " << renderer.lastFrameStats().instances);
    // Four meshes for each of three skins make the 12 batches expected below, however many snakes
    // share a skin.
    const engine::RenderStats& stats = renderer.lastFrameStats();
    // Per skin: the head's skin and eyes, the body and the tail.
    EXPECT_EQ(stats.batches, 12);
    // Each snake has 60 parts, and its head draws two meshes, hence 61 instances and 1281 in
    // total. Culled ones are added because the camera need not see the whole field.
    EXPECT_EQ(stats.instances + stats.culled, 21 * 61);
    // Guards against a picture in which nearly everything was culled: more than 630 instances must
    // really be drawn.
    EXPECT_GT(stats.instances, 21 * 30);
    // The bodies show in their skins' colours.
    const Vector3 body = camera->WorldToScreenPoint({30.0f * 0.9f, 0.0f, 1.4f}); // an Ember body part
    // The point is part 30 of snake 1: x = (60 - 30) * 0.9 = 27 and z = 1 * 1.4.
    const rendertest::Pixel ember = shot.AtScreen(body.x, body.y);
    EXPECT_GT(ember[0], ember[2] + 80) << "orange expected";
}

} // namespace
