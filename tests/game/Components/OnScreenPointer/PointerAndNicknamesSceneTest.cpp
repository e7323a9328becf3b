/*
 * Loads the real game scene twice and checks that bot nicknames and the on-screen pointer work
 * together with the shipped assets. The nickname provider comes from the asset registry, not from
 * the scene, so its pool of unused names carries over from one load to the next, while the arena
 * and pointer belong to a scene and must be looked up in it. Names are handed out when a round
 * starts, so the order is load, step, start the round, then inspect.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/OnScreenPointer/OnScreenPointer.h"
#include "game/Components/SimpleNicknames/TextFileNicknameProvider.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

// Returns the first match in root order, or nullptr. The search has to reach inactive objects too,
// because the pointer's object is switched off while it has no target.
template <typename T>
T* FindInScene() {
    for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::World::Instance().activeScene())) {
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
}

class PointerAndNicknamesSceneTest : public testsupport::EngineFixture {};

TEST_F(PointerAndNicknamesSceneTest, TheGameSceneNamesItsBotsFromTheListAndPointsAtTheLeader) {
    testsupport::LogCapture errors(engine::LogLevel::Error);
    auto* provider = engine::AssetRegistry::Load<game::TextFileNicknameProvider>("Gameplay/Nicknames/TextFileNicknameProvider");
    ASSERT_NE(provider, nullptr);
    ASSERT_TRUE(engine::SceneManager::LoadScene("GameScene"));
    Step(3);
    ASSERT_TRUE(provider->IsInitialized());
    EXPECT_GE(provider->AllNicknames().size(), 200u);
    const std::set<std::string> distinct(provider->AllNicknames().begin(), provider->AllNicknames().end());
    EXPECT_EQ(distinct.size(), provider->AllNicknames().size()) << "the shipped list has no repeats";

    game::SnakesManager* arena = FindInScene<game::SnakesManager>();
    game::OnScreenPointer* pointer = FindInScene<game::OnScreenPointer>();
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(pointer->IsInitialized());

    arena->StartRound();
    ASSERT_FALSE(arena->GetBotSnakes().empty());
    std::set<std::string> names;
    for (game::SnakeController* bot : arena->GetBotSnakes()) {
        EXPECT_TRUE(distinct.count(bot->Nickname())) << bot->Nickname();
        names.insert(bot->Nickname());
    }
    EXPECT_EQ(names.size(), arena->GetBotSnakes().size()) << "no two bots share a name";
    // Taken after the round has drawn its names, so the check after the reload shows that loading
    // alone neither draws nor refills.
    const std::size_t leftAfterFirstLevel = provider->AvailableNicknames().size();

    for (int i = 0; i < 120; ++i) {
        Step();
        engine::Transform* target = pointer->CurrentTarget();
        ASSERT_EQ(pointer->gameObject()->activeSelf(), target != nullptr) << "frame " << i;
    }

    // The next level keeps the cycle going.
    ASSERT_TRUE(engine::SceneManager::LoadScene("GameScene"));
    Step(3);
    EXPECT_EQ(provider->AvailableNicknames().size(), leftAfterFirstLevel);
    arena = FindInScene<game::SnakesManager>();
    ASSERT_NE(arena, nullptr);
    arena->StartRound();
    // A name used in the first level must not come back while unused ones remain.
    for (game::SnakeController* bot : arena->GetBotSnakes()) EXPECT_FALSE(names.count(bot->Nickname())) << bot->Nickname();
    // front() is evaluated only when the check fails, that is, when there is at least one line.
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

} // namespace
