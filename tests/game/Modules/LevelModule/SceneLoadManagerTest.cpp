/*
 * Checks the order in which scenes are swapped, the loading screen is asked to show or hide,
 * callbacks run and states are entered. Scene signals, a recording loading screen, the tests'
 * callbacks and the state signals all write to one journal, which the tests compare as a whole.
 * The first fixture drives SceneLoadManager directly; the second builds on it and adds a
 * LevelController with a small state machine. Loads finish over several frames, so the tests step
 * the engine until the expected callback or entry has come.
 */
#include "game/support/EngineFixture.h"

#include "game/Modules/LevelModule/ILoadingScreen.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Modules/LevelModule/SceneLoadManager.h"
#include "game/Scripts/Services/StateMachine/StateMachine.h"
#include "game/Scripts/Services/StateMachine/StateTransitionHolder.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/support/LevelControllerTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/Variable.h"
#include "engine/support/SceneManagerTestAccess.h"

#include <memory>
#include <string>
#include <vector>

using namespace game;

namespace {

// A loading screen that writes what it was asked into the shared journal and completes its fades
// at once.
class RecordingLoadingScreen : public ILoadingScreen {
public:
    explicit RecordingLoadingScreen(std::vector<std::string>& journal) : _journal(journal) {}
    void ShowLoading(std::function<void()> onShown) override {
        _journal.push_back("show");
        // Called before ShowLoading returns, so a load started with the screen shown does not wait
        // for a fade and the journal holds only the order of the steps.
        if (onShown) onShown();
    }
    void HideLoading(std::function<void()> onHidden) override {
        _journal.push_back("hide");
        if (onHidden) onHidden();
    }
    void ProgressChanged(float) override {}

private:
    std::vector<std::string>& _journal;
};

class SceneLoadManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SceneManager::sceneLoaded().Subscribe(
            [this](engine::Scene* scene, engine::LoadSceneMode) { journal.push_back("loaded " + scene->name()); });
        engine::SceneManager::sceneUnloaded().Subscribe([this](const std::string& name) { journal.push_back("unloaded " + name); });
        // The persistent scene stays loaded beneath the scenes under test. Its own loading is
        // wiped from the journal, so each test starts with an empty one.
        ASSERT_TRUE(engine::SceneManager::LoadScene("PersistentScene"));
        journal.clear();
    }

    bool Idle() const { return !pending; }
    // Marks the load as pending when the callback is made, which is before LoadLevel is entered
    // because arguments are evaluated first. Idle therefore cannot be true until the callback has
    // run.
    std::function<void()> Done(const char* what) {
        pending = true;
        return [this, what] {
            journal.push_back(what);
            pending = false;
        };
    }

    // The order of these members matters: the loading screen keeps a reference to the journal and
    // the manager gets a pointer to the loading screen, so each must be built after the one it
    // uses.
    std::vector<std::string> journal;
    RecordingLoadingScreen loadingScreen{journal};
    SceneLoadManager manager{&loadingScreen};
    bool pending = false;
};

TEST_F(SceneLoadManagerTest, AMainSceneReplacesTheRolesOldSceneAndBecomesActive) {
    manager.LoadLevel(MainScenesEnum::Lobby, false, nullptr, Done("lobby callback"));
    ASSERT_TRUE(StepUntil([this] { return Idle(); }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Lobby");
    journal.clear();

    manager.LoadLevel(MainScenesEnum::GameScene, true, nullptr, Done("level callback"));
    ASSERT_TRUE(StepUntil([this] { return Idle(); }));
    // The old scene goes before the new one arrives, and the callback comes last. There is no hide
    // entry: after a load that succeeds, the manager leaves opening the screen to its caller.
    EXPECT_EQ(journal, (std::vector<std::string>{"show", "unloaded Lobby", "loaded GameScene", "level callback"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "GameScene");
    EXPECT_EQ(manager.GetSceneNameByType(SceneType::Main), "GameScene");
}

TEST_F(SceneLoadManagerTest, AskingForTheSceneARoleHoldsLoadsItAfresh) {
    manager.LoadLevel(MainScenesEnum::Lobby, false, nullptr, Done("first"));
    ASSERT_TRUE(StepUntil([this] { return Idle(); }));
    journal.clear();
    manager.LoadLevel(MainScenesEnum::Lobby, false, nullptr, Done("again"));
    ASSERT_TRUE(StepUntil([this] { return Idle(); }));
    // The same name does not shortcut the load; the scene is dropped and loaded again, so nothing
    // of its old objects is kept.
    EXPECT_EQ(journal, (std::vector<std::string>{"unloaded Lobby", "loaded Lobby", "again"}));
    EXPECT_EQ(manager.GetSceneNameByType(SceneType::Main), "Lobby");
}

TEST_F(SceneLoadManagerTest, ProgressComesAtOnceThenEveryHundredMillisecondsThenExactlyOne) {
    std::vector<std::pair<double, float>> reports;
    manager.LoadLevel(MainScenesEnum::Lobby, false, [&](float progress) { reports.emplace_back(engine::Time::unscaledTime(), progress); },
                      Done("loaded"));
    ASSERT_TRUE(StepUntil([this] { return Idle(); }));
    ASSERT_GE(reports.size(), 2u);
    // No frame has been stepped before the load, so the unscaled clock still reads zero.
    EXPECT_DOUBLE_EQ(reports.front().first, 0.0) << "the first report comes at once";
    // Leaves out the last report, which comes when the load ends and so need not fall on the 0.1 s
    // beat. The others may be off by one frame, since reports can only happen on frames.
    for (std::size_t i = 1; i + 1 < reports.size(); ++i) {
        EXPECT_NEAR(reports[i].first - reports[i - 1].first, 0.1, FRAME) << i;
    }
    EXPECT_FLOAT_EQ(reports.back().second, 1.0f);
    EXPECT_EQ(journal.back(), "loaded");
}

TEST_F(SceneLoadManagerTest, AFailedLoadIsLoggedAndOpensTheLoadingScreenAgain) {
    // With no scene registered, the Lobby cannot be found and the load has to fail.
    engine::SceneManagerTestAccess::ClearRegistrations();
    testsupport::LogCapture log(engine::LogLevel::Error);
    manager.LoadLevel(MainScenesEnum::Lobby, true, nullptr, Done("never"));
    // The callback is not expected, so waiting for Idle would never succeed; a fixed number of
    // frames stands in for it.
    Step(30);
    EXPECT_TRUE(log.Has({"Lobby"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"show", "hide"}));
    // A failed load leaves the main role without a scene, and asking for its name throws instead
    // of returning an empty one.
    EXPECT_THROW((void)manager.GetSceneNameByType(SceneType::Main), std::out_of_range);
}

class LevelControllerTest : public SceneLoadManagerTest {
protected:
    void SetUp() override {
        // The base set-up goes first: it starts the engine that the controller's object needs and
        // clears the journal before the states begin to write to it.
        SceneLoadManagerTest::SetUp();
        holder.Transitions = {{&menu}, {&level}};
        machine = std::make_unique<StateMachine>(&holder, nullptr, "Test");
        menu.OnEnter.Subscribe([this] { journal.push_back("menu state"); });
        level.OnEnter.Subscribe([this] { journal.push_back("level state"); });
        controller = engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
        controller->Construct(&manager, &loadingScreen);
        controller->mainMenuState = &menu;
        controller->levelState = &level;
        // The controller counts levels in the fixture's own variable, so a test can read the index
        // at any moment.
        LevelControllerTestAccess::SetCurrentLevelIndex(*controller, &levelIndex);
    }
    void TearDown() override {
        machine->DeInitialize();
        SceneLoadManagerTest::TearDown();
    }

    AssetState menu;
    AssetState level;
    StateTransitionHolder holder;
    std::unique_ptr<StateMachine> machine;
    engine::IntVariable levelIndex;
    LevelController* controller = nullptr;
};

TEST_F(LevelControllerTest, TheLobbyLoadHidesTheLoadingScreenEvenWithoutShowingIt) {
    controller->LoadLobby(false, Done("callback"));
    ASSERT_TRUE(StepUntil([this] { return Idle(); }));
    // The hide is there although no show was asked for. The menu state is entered only after the
    // caller's callback and the hide.
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded Lobby", "callback", "hide", "menu state"}));
}

TEST_F(LevelControllerTest, TheNextLevelRaisesTheIndexBeforeTheCallbackAndTheLevelState) {
    // Starts at -1 so that a callback that never ran cannot pass for an index that was not raised.
    int indexInCallback = -1;
    controller->LoadNextLevel(false, [&] {
        indexInCallback = levelIndex.Value();
        journal.push_back("callback");
    });
    // Waits for the level state and not for the callback, because the state is entered after it.
    ASSERT_TRUE(StepUntil([this] { return !journal.empty() && journal.back() == "level state"; }));
    EXPECT_EQ(indexInCallback, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded GameScene", "callback", "level state"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "GameScene");
}

} // namespace
