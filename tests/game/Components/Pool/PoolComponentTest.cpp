/*
 * Exercises the component pool through its whole cycle: prewarming, handing out, taking back,
 * clearing and injection. A small pooled component reports its returns and injections to a
 * recorder reached through a global pointer, since the prefab template creates the instances and
 * no test can pass them anything. The fixture points that global at its own recorder before
 * registering the template, and the tests then compare the recorder, the pool's two lists and the
 * log.
 */
#include "game/Components/Helpers/HeadlessGameFixture.h"

#include "game/Components/Pool/PoolComponent.h"

#include "engine/di/DiContainer.h"

#include "support/AllocationCounter.h"

using namespace engine;
using game::PoolComponent;

namespace {

struct Recorder {
    int returns = 0;
    bool wasActiveWhenReturned = false;
    int constructs = 0;
};
// Must be set before an instance is injected or returned, as both paths write through it without a
// null check.
Recorder* g_recorder = nullptr;

// A pooled thing that notes its returns and its injection.
class Pooled : public Component, public game::IPoolReturnable {
public:
    ENGINE_INJECT_CONSTRUCT(engine::Component)
    void ReturnToPool() override {
        ++g_recorder->returns;
        // Tells whether the pool calls this step before or after it deactivates the object.
        g_recorder->wasActiveWhenReturned = gameObject()->activeSelf();
    }

private:
    void Construct(DiContainer*) { ++g_recorder->constructs; }
};

class PoolComponentTest : public helperstest::HeadlessGameFixture {
protected:
    void SetUp() override {
        HeadlessGameFixture::SetUp();
        g_recorder = &recorder;
        // The template names every object "Pooled"; the numbered names the tests expect, such as
        // Pooled_0, are given by the pool.
        Prefab::Register("Test/Pooled", [](Transform* parent) {
            GameObject* root = GameObject::Create("Pooled", parent);
            root->AddComponent<Pooled>();
            return root;
        });
    }
    // The pointer is cleared last, so a pooled object still reached during the base teardown finds
    // its recorder.
    void TearDown() override {
        HeadlessGameFixture::TearDown();
        g_recorder = nullptr;
    }

    static std::vector<std::string> Names(const std::vector<Pooled*>& items) {
        std::vector<std::string> names;
        for (Pooled* item : items) names.push_back(item->gameObject()->name());
        return names;
    }

    Recorder recorder;
};

TEST_F(PoolComponentTest, PrewarmMakesAFolderOfInactiveNamedInstances) {
    PoolComponent<Pooled> pool;
    pool.Initialize("Test/Pooled", 3);
    Transform* folder = pool.poolFolder();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->gameObject()->name(), "Pooled_Pool");
    ASSERT_EQ(folder->childCount(), 3u);
    EXPECT_EQ(Names(pool.GetAvailableObjects()), (std::vector<std::string>{"Pooled_0", "Pooled_1", "Pooled_2"}));
    for (Pooled* item : pool.GetAvailableObjects()) {
        EXPECT_FALSE(item->gameObject()->activeSelf());
        EXPECT_EQ(item->transform()->parent(), folder);
    }
    EXPECT_TRUE(pool.GetUsedObjects().empty());
}

// A recycled instance follows the argument of Get, but a newly made one keeps the active state of
// its template, so Get(false) can hand out an active object once the queue is empty.
TEST_F(PoolComponentTest, GetHandsOutFirstInFirstOutAndMakesMoreWhenEmpty) {
    PoolComponent<Pooled> pool;
    pool.Initialize("Test/Pooled", 2);
    Pooled* first = pool.Get(false);
    EXPECT_EQ(first->gameObject()->name(), "Pooled_0");
    EXPECT_FALSE(first->gameObject()->activeSelf()); // Get(false) leaves a recycled one inactive
    Pooled* second = pool.Get(true);
    EXPECT_EQ(second->gameObject()->name(), "Pooled_1");
    EXPECT_TRUE(second->gameObject()->activeSelf());
    Pooled* third = pool.Get(false); // the queue is empty: a new one, as the template made it
    EXPECT_EQ(third->gameObject()->name(), "Pooled_2");
    EXPECT_TRUE(third->gameObject()->activeSelf());
    EXPECT_EQ(third->transform()->parent(), pool.poolFolder());
    EXPECT_EQ(Names(pool.GetUsedObjects()), (std::vector<std::string>{"Pooled_0", "Pooled_1", "Pooled_2"}));

    // Returned in the opposite order to their numbers, so the queue follows the time of return and
    // not the creation index.
    pool.ReturnToPool(second);
    pool.ReturnToPool(first);
    EXPECT_EQ(pool.Get(), second); // the longest-waiting one first
    EXPECT_EQ(pool.Get(), first);
}

TEST_F(PoolComponentTest, HandingOutAndTakingBackAWarmPoolAllocatesNothingAndStaysFirstInFirstOut) {
    PoolComponent<Pooled> pool;
    pool.Initialize("Test/Pooled", 40);
    std::vector<Pooled*> out;
    // One full pass out and back lets the pool's containers reach their working size before
    // anything is counted.
    for (int i = 0; i < 40; ++i) out.push_back(pool.Get(false));
    for (Pooled* item : out) pool.ReturnToPool(item);
    std::vector<std::string> order;
    // Reserved outside the counted block, so that the three push_back calls inside it don't grow
    // the vector. The names are short enough for the string's inline buffer in the common standard
    // libraries.
    order.reserve(3);
    {
        testsupport::AllocationCounter allocations;
        // Each round moves the front instance to the back. With 40 instances, 200 rounds make
        // exactly five full turns, which is why Pooled_0 is at the front again at the end.
        for (int round = 0; round < 200; ++round) {
            Pooled* item = pool.Get(false);
            if (round < 3) order.push_back(item->gameObject()->name());
            pool.ReturnToPool(item);
        }
        EXPECT_EQ(allocations.Count(), 0u);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Pooled_0", "Pooled_1", "Pooled_2"}));
    EXPECT_EQ(pool.GetAvailableObjects().size(), 40u);
    EXPECT_EQ(pool.GetAvailableObjects().front()->gameObject()->name(), "Pooled_0");
}

TEST_F(PoolComponentTest, ReturnResetsTheInstanceAfterItsOwnReturnStep) {
    PoolComponent<Pooled> pool;
    pool.Initialize("Test/Pooled", 1);
    Pooled* item = pool.Get();
    // Parent, position and rotation are all moved away from their defaults, otherwise the checks
    // after the return would pass without a reset.
    GameObject* elsewhere = GameObject::Create("elsewhere");
    item->transform()->SetParent(elsewhere->transform());
    item->transform()->SetLocalPosition({4, 5, 6});
    item->transform()->SetLocalEulerAngles({10, 20, 30});
    pool.ReturnToPool(item);
    EXPECT_EQ(recorder.returns, 1);
    // True only if the instance's own return step ran while the object was still active, so that
    // step can rely on an active object.
    EXPECT_TRUE(recorder.wasActiveWhenReturned);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_EQ(item->transform()->parent(), pool.poolFolder());
    EXPECT_EQ(item->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(item->transform()->localRotation(), Quaternion::identity());
    EXPECT_FALSE(pool.IsInUse(item));
}

TEST_F(PoolComponentTest, ReturningWhatIsNotInUseIsIgnoredWithAWarning) {
    PoolComponent<Pooled> pool;
    pool.Initialize("Test/Pooled", 1);
    PoolComponent<Pooled> other;
    other.Initialize("Test/Pooled", 1);
    Pooled* item = pool.Get();
    pool.ReturnToPool(item);
    pool.ReturnToPool(item);                   // twice
    pool.ReturnToPool(other.Get());            // another pool's
    pool.ReturnToPool(nullptr);                // nothing: silently ignored
    // Two warnings from three bad calls: the repeated return and the foreign instance each log
    // one, the null none. The return step ran for the first, valid call alone.
    EXPECT_EQ(CountLogs(LogLevel::Warning, "is not in use from the pool of Pooled"), 2);
    EXPECT_EQ(recorder.returns, 1);
    ASSERT_EQ(pool.GetAvailableObjects().size(), 1u); // queued once only
    // The single queued instance comes first, then a new one. Had the double return queued it
    // twice, both calls would give the same pointer.
    Pooled* again = pool.Get();
    Pooled* fresh = pool.Get();
    EXPECT_NE(again, fresh); // one instance never serves two users
}

TEST_F(PoolComponentTest, DestroyedInstancesAreSkippedAndIgnored) {
    PoolComponent<Pooled> pool;
    pool.Initialize("Test/Pooled", 2);
    Pooled* used = pool.Get();
    GameObject::Destroy(used->gameObject());
    GameObject::Destroy(pool.GetAvailableObjects().front()->gameObject());
    // Gives the destruction a frame to take effect. One victim was in use and the other was
    // waiting, so both lists have to drop a dead entry.
    Step();
    pool.ReturnToPool(used); // destroyed: nothing happens
    EXPECT_EQ(recorder.returns, 0);
    EXPECT_TRUE(pool.GetUsedObjects().empty());
    EXPECT_EQ(pool.GetAvailableObjects().size(), 0u);
    EXPECT_NE(pool.Get(), nullptr); // makes a new one
}

TEST_F(PoolComponentTest, ClearDestroysEveryInstanceAndOnlyAPoolFolder) {
    PoolComponent<Pooled> own;
    own.Initialize("Test/Pooled", 2);
    // Ref can be asked whether its object still lives, which a raw pointer can't once Clear has
    // destroyed it.
    Ref<Pooled> used = own.Get();
    Ref<Transform> ownFolder = own.poolFolder();
    GameObject* shelf = GameObject::Create("Shelf");
    PoolComponent<Pooled> given;
    // The caller supplies the folder here, so the pool empties it but leaves it standing. Without
    // that argument the pool makes its own folder and destroys it in Clear.
    given.Initialize("Test/Pooled", 2, shelf->transform());
    own.Clear();
    given.Clear();
    Step();
    EXPECT_FALSE(used.IsAlive());
    EXPECT_FALSE(ownFolder.IsAlive());
    Ref<Transform> shelfRef = shelf->transform();
    EXPECT_TRUE(shelfRef.IsAlive());
    EXPECT_EQ(shelf->transform()->childCount(), 0u);
    // Of the four instances one was in use; the three waiting ones are destroyed without their
    // return step.
    EXPECT_EQ(recorder.returns, 1); // the used one was returned first
}

TEST_F(PoolComponentTest, AGivenContainerInjectsEveryInstance) {
    DiContainer container;
    PoolComponent<Pooled> pool;
    pool.Initialize("Test/Pooled", 2, nullptr, &container);
    // Prewarmed instances are injected during Initialize, not when they are first handed out. The
    // pool keeps the container for instances made later, so the container has to stay alive as
    // long as the pool can grow.
    EXPECT_EQ(recorder.constructs, 2);
    pool.Get();
    pool.Get();
    pool.Get(); // made now: injected too
    EXPECT_EQ(recorder.constructs, 3);
    PoolComponent<Pooled> broken;
    // An unknown prefab doesn't stop Initialize; Get then returns null, so a caller has to allow
    // for that.
    broken.Initialize("Test/Missing", 1);
    EXPECT_EQ(broken.Get(), nullptr);
    EXPECT_GE(CountLogs(LogLevel::Error, "could not be made"), 1);
}

} // namespace
