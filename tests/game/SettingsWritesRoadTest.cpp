#include "game/support/EngineFixture.h"

#include "game/Scripts/Infrastructure/StateMachineNames.h"
#include "game/Scripts/Services/StateMachine/StateMachineService.h"
#include "game/Scripts/Services/StateMachine/States/ExitableState.h"

#include "engine/di/SceneContext.h"
#include "engine/storage/StoredSettings.h"

#include "support/FileReplaceCounter.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace game;
using testsupport::ReplacementsOf;

namespace {

class SettingsWritesRoadTest : public testsupport::EngineFixture {
protected:
    static bool InMainMenu() {
        auto* service = engine::ProjectContext::Container().TryResolve<StateMachineService>();
        StateMachine* machine = service ? service->GetStateMachine(StateMachineNames::GameLoopStateMachine) : nullptr;
        return machine && machine->currentState() && machine->currentState()->name() == "MainMenuState";
    }

    // Steps one frame and answers how many times it wrote the settings file.
    static std::size_t WritesOfOneFrame() {
        const std::size_t before = ReplacementsOf(engine::StoredSettings::FILE_NAME);
        Step();
        return ReplacementsOf(engine::StoredSettings::FILE_NAME) - before;
    }
};

// A first boot sets many values while it starts; they reach the disk at most once a frame, and a
// lobby left alone writes nothing.
TEST_F(SettingsWritesRoadTest, AFirstBootWritesTheSettingsAtMostOnceAFrameAndAnIdleLobbyNever) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
    std::vector<std::size_t> bootWrites;
    for (int frame = 0; frame < 2000 && !InMainMenu(); ++frame) bootWrites.push_back(WritesOfOneFrame());
    ASSERT_TRUE(InMainMenu());
    for (int frame = 0; frame < 600 - static_cast<int>(bootWrites.size()); ++frame) bootWrites.push_back(WritesOfOneFrame());

    EXPECT_LE(*std::max_element(bootWrites.begin(), bootWrites.end()), 1u);
    EXPECT_GT(std::count(bootWrites.begin(), bootWrites.end(), 1u), 0) << "a first boot saved nothing";

    std::size_t idleWrites = 0;
    for (int frame = 0; frame < 300; ++frame) idleWrites += WritesOfOneFrame();
    EXPECT_EQ(idleWrites, 0u);
}

} // namespace
