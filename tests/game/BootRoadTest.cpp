/*
 * Boots the game from the Bootstrap scene on a stepped engine and checks the path to the main
 * menu. Boot() starts recording scene loads and then loads the first scene; the tests step frames
 * until the game loop's state machine reports MainMenuState, or for a fixed time when it must
 * never get there. Anything that should influence start-up, such as a stored shop file or a
 * replaced toolkit pipeline, has to be in place before Boot() is called.
 */
#include "game/support/EngineFixture.h"

#include "game/Modules/LevelModule/SceneLoadManager.h"
#include "game/Scripts/Infrastructure/StateMachineNames.h"
#include "game/Scripts/Services/StateMachine/StateMachineService.h"
#include "game/Scripts/Services/StateMachine/States/ExitableState.h"

#include "game/WexoToolKit/Initialization/BaseInitializationStep.h"
#include "game/support/WexoToolKitTestAccess.h"

#include "engine/di/SceneContext.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace game;

namespace {

class BootRoadTest : public testsupport::EngineFixture {
protected:
    // Looked up afresh on each call and null while the service is not bound, so it can be asked at
    // any moment of start-up.
    static StateMachine* Machine() {
        auto* service = engine::ProjectContext::Container().TryResolve<StateMachineService>();
        return service ? service->GetStateMachine(StateMachineNames::GameLoopStateMachine) : nullptr;
    }

    // Gives an empty string when there is no machine or no current state, so polling InMainMenu
    // early yields false and not a null dereference.
    static std::string CurrentStateName() {
        StateMachine* machine = Machine();
        return machine && machine->currentState() ? machine->currentState()->name() : std::string();
    }

    static bool InMainMenu() { return CurrentStateName() == "MainMenuState"; }

    void Boot() {
        // Subscribing comes before LoadScene so that the load of Bootstrap itself lands in the
        // list.
        engine::SceneManager::sceneLoaded().Subscribe([this](engine::Scene* scene, engine::LoadSceneMode mode) {
            loads.push_back(scene->name() + (mode == engine::LoadSceneMode::Single ? " single" : " additive"));
        });
        ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
    }

    std::vector<std::string> loads;
};

TEST_F(BootRoadTest, TheToolkitStartsBeforeAnySceneButTheBootSceneAndTheLobbyFollowsOnce) {
    Boot();
    // Stays -1 if Initialized never fires, which the later comparison with 1 would then expose.
    int scenesWhenStarted = -1;
    std::string stateWhenStarted;
    WexoToolKit::Instance().Initialized.Subscribe([&] {
        scenesWhenStarted = engine::SceneManager::sceneCount();
        stateWhenStarted = CurrentStateName();
    });

    ASSERT_TRUE(StepUntil(&BootRoadTest::InMainMenu));

    EXPECT_EQ(scenesWhenStarted, 1);
    EXPECT_EQ(stateWhenStarted, "BootState");
    // The order matters: the single load of PersistentScene replaces Bootstrap, and the additive
    // Lobby then joins it, leaving two scenes. An extra entry here would mean the lobby was loaded
    // twice.
    EXPECT_EQ(loads, (std::vector<std::string>{"Bootstrap single", "PersistentScene single", "Lobby additive"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Lobby");
    auto* scenes = engine::ProjectContext::Container().Resolve<SceneLoadManager>();
    EXPECT_EQ(scenes->activeScenes(), (std::map<SceneType, std::string>{{SceneType::Main, "Lobby"}, {SceneType::Persistent, "PersistentScene"}}));
}

TEST_F(BootRoadTest, FirstStartWritesAWellFormedShopFileWithItemZeroEquipped) {
    Boot();
    ASSERT_TRUE(StepUntil(&BootRoadTest::InMainMenu));

    // Parsing throws on malformed text, so reaching the next line already proves the file is valid
    // JSON.
    const nlohmann::json file = nlohmann::json::parse(data.Read("ShopData"));
    const auto& records = file.at("_saveModelsList");
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0].at("hash"), "snake_classic");
    EXPECT_EQ(records[0].at("isEquipped"), true);
    EXPECT_EQ(records[1].at("isEquipped"), false);
    EXPECT_EQ(records[4].at("hash"), "food_apple");
    EXPECT_EQ(records[4].at("isPurchased"), true);
}

TEST_F(BootRoadTest, ADamagedShopFileIsKeptAsideAndTheGameStillReachesTheMainMenu) {
    // The text breaks off inside the first record, as a half-written file would. It is stored
    // before Boot() so that the first read of the shop data meets it.
    data.Write("ShopData", "{\"_saveModelsList\": [ {\"hash\": ");
    testsupport::LogCapture log(engine::LogLevel::Error);
    Boot();
    ASSERT_TRUE(StepUntil(&BootRoadTest::InMainMenu));

    bool keptAside = false;
    // rfind with position 0 matches only at the start of the name, so this is a prefix test;
    // whatever follows the prefix is left open.
    for (const std::string& entry : data.Entries()) keptAside = keptAside || entry.rfind("ShopData.corrupt-", 0) == 0;
    EXPECT_TRUE(keptAside);
    EXPECT_TRUE(log.Has({"[Json Saver]", "ShopData", "damaged"}));
    EXPECT_TRUE(nlohmann::json::accept(data.Read("ShopData")));
}

// A start-up step that never lets the chain go on.
class RefusingStep : public BaseInitializationStep {
public:
    // Returning false is what marks the step as failed; the coroutine finishes at once, so the
    // chain is refused and not merely left waiting.
    engine::Task<bool> Execute() override { co_return false; }
    const char* TypeName() const override { return "RefusingStep"; }
};

TEST_F(BootRoadTest, WhenTheToolkitNeverStartsTheGameStaysOnTheBootScene) {
    // Must precede Boot(), because the replacement pipeline applies to the next start.
    WexoToolKitTestAccess::SetPipelineForNextStart(WexoToolKit::Instance(), std::make_unique<RefusingStep>());
    Boot();
    // There is no event to wait for when nothing should happen, so a fixed number of frames is run
    // and the state is then checked to be unchanged.
    Step(300);
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
    EXPECT_EQ(CurrentStateName(), "BootState");
}

} // namespace
