/*
 * Checks scene loading, unloading and active-scene changes by stepping the frame loop by hand. The
 * fixture registers four scenes that each build one root object, and hooks the scene manager's
 * update into the Routines phase, so a test starts an operation, steps frames until it reports
 * done, then compares loaded names, the active scene and which objects are still alive. Systems,
 * registrations, world and clock are shared global state, so teardown resets them after each test.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/support/SceneManagerTestAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests wait for operations by stepping frames, so the manager's update must belong to
        // a frame; otherwise nothing would bring the isDone loops to an end.
        FrameLoop::AddSystem(FramePhase::Routines, [] { SceneManager::Update(); });
        for (const char* name : {"Boot", "Persistent", "Lobby", "Game"}) {
            // The pointer is captured by value and refers to a string literal, so the builder
            // stays valid after this loop ends. It ignores its Scene argument, yet the tests find
            // the root, such as "LobbyRoot", in the loaded scene.
            SceneManager::RegisterScene(name, [name](Scene&) { GameObject::Create(std::string(name) + "Root"); });
        }
    }
    void TearDown() override {
        World::Reset();
        SceneManagerTestAccess::ClearRegistrations();
        FrameLoop::ClearSystems();
        Time::Reset();
    }
    static void Frame() { FrameLoop::Step(0.016f); }
    static std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) names.push_back(SceneManager::GetSceneAt(i)->name());
        return names;
    }
};

TEST_F(SceneManagerTest, AsyncLoadReportsRisingProgressOverFramesThenCompletes) {
    ASSERT_TRUE(SceneManager::LoadScene("Boot"));
    AsyncOperationPtr operation = SceneManager::LoadSceneAsync("Lobby", LoadSceneMode::Additive);
    // One sample is taken before the first frame, so the list ends up one longer than the number
    // of frames stepped.
    std::vector<float> progress{operation->progress()};
    int completions = 0;
    operation->completed.Subscribe([&](AsyncOperation&) { ++completions; });
    while (!operation->isDone()) {
        Frame();
        progress.push_back(operation->progress());
    }
    EXPECT_EQ(progress.size(), static_cast<std::size_t>(SceneManager::LOAD_FRAMES + 1));
    // The bound leaves out the final pair: with four samples it compares 0 with 1 and 1 with 2.
    // The last sample is checked on its own, as exactly 1.
    for (std::size_t i = 1; i + 1 < progress.size(); ++i) EXPECT_LT(progress[i - 1], progress[i]);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Boot", "Lobby"}));
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Boot");
}

TEST_F(SceneManagerTest, SingleLoadReplacesEverySceneButKeepsPersistentObjects) {
    ASSERT_TRUE(SceneManager::LoadScene("Boot"));
    Ref<GameObject> kept = GameObject::Create("kept");
    // This is what sets kept apart from Boot's own root: both exist before the single load, and
    // just this one must outlive it.
    GameObject::DontDestroyOnLoad(kept.Get());
    Ref<GameObject> dropped = SceneManager::GetActiveScene()->GetRootGameObjects().front();
    std::vector<std::string> changes;
    // The new scene can be null, which is recorded as "none". Since the test looks at the last
    // entry alone, changes reported on the way to Persistent are allowed.
    SceneManager::activeSceneChanged().Subscribe([&](Scene*, Scene* now) { changes.push_back(now ? now->name() : "none"); });

    AsyncOperationPtr operation = SceneManager::LoadSceneAsync("Persistent", LoadSceneMode::Single);
    while (!operation->isDone()) Frame();

    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Persistent"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Persistent");
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_FALSE(dropped.IsAlive());
    EXPECT_EQ(changes.back(), "Persistent");
}

TEST_F(SceneManagerTest, UnloadingTheActiveSceneActivatesTheFirstRemaining) {
    ASSERT_TRUE(SceneManager::LoadScene("Persistent"));
    AsyncOperationPtr load = SceneManager::LoadSceneAsync("Lobby", LoadSceneMode::Additive);
    while (!load->isDone()) Frame();
    ASSERT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Lobby")));
    GameObject* inLobby = GameObject::Create("madeInLobby");
    // Create is given no scene, so the object must land in the one made active just before.
    EXPECT_EQ(inLobby->scene()->name(), "Lobby");
    // The Ref can still be asked whether the object lives after the unload, when the raw pointer
    // may no longer be used.
    Ref<GameObject> lobbyObject = inLobby;

    AsyncOperationPtr unload = SceneManager::UnloadSceneAsync("Lobby");
    while (!unload->isDone()) Frame();
    // One more frame after the operation is done leaves time for the scene's objects to be
    // destroyed before lobbyObject is checked.
    Frame();
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Persistent"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Persistent");
    EXPECT_FALSE(lobbyObject.IsAlive());
}

TEST_F(SceneManagerTest, UnknownScenesFailAtOnceWithAnError) {
    AsyncOperationPtr load = SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
    // Lobby is registered but not loaded, so there is nothing to unload. Both operations come back
    // already finished, without a frame being stepped.
    AsyncOperationPtr unload = SceneManager::UnloadSceneAsync("Lobby");
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->failed());
    EXPECT_TRUE(unload->failed());
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
}

} // namespace

// Scenes come and go all run long; one unloaded stays in memory only until its objects are freed
// at the end of its frame. An unload asked for a scene that a single load removes meanwhile does
// nothing and still completes.
TEST_F(SceneManagerTest, UnloadedScenesAreFreedAfterTheirFrameAndAStaleUnloadIsHarmless) {
    ASSERT_TRUE(SceneManager::LoadScene("Boot"));
    for (int round = 0; round < 5; ++round) {
        // Rounds 0, 2 and 4 load Lobby and the others Game, so each load replaces a different
        // scene and the loop ends with Lobby loaded, as the stale unload below needs.
        ASSERT_TRUE(SceneManager::LoadScene(round % 2 == 0 ? "Lobby" : "Game"));
        Ref<GameObject> root = SceneManager::GetActiveScene()->GetRootGameObjects().front();
        // Two are held because the replaced scene still waits for its objects to be freed; the
        // frames that follow bring the count back to one.
        EXPECT_EQ(SceneManager::HeldSceneCount(), 2u) << "round " << round;
        Frame();
        Frame();
        EXPECT_EQ(SceneManager::HeldSceneCount(), 1u) << "round " << round;
        EXPECT_TRUE(root.IsAlive());
    }

    AsyncOperationPtr unload = SceneManager::UnloadSceneAsync("Lobby");
    // No frame is stepped between the request and this load, so Lobby is already replaced when the
    // unload gets its turn.
    ASSERT_TRUE(SceneManager::LoadScene("Game"));
    Frame();
    Frame();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Game"}));
    EXPECT_EQ(SceneManager::HeldSceneCount(), 1u);
}
