/*
 * Takes objects and components through creation, activation, frames and destruction, and checks
 * which hooks run and in what order. Recording components append lines such as "a.Awake" to a
 * journal owned by the fixture, and the tests compare those lines with an expected list. Other
 * tests count allocations while pooled objects are switched or left idle, follow signal
 * subscriptions through destruction, and check that an exception in a hook is logged. Destruction
 * is deferred throughout: an object stays alive until the world is flushed.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include "engine/log/Log.h"
#include "engine/signals/Signal.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Components are created by the world and cannot be handed the fixture, so they reach its journal
// through this pointer. It is null outside a WorldTest, and the recording components use it
// unchecked.
std::vector<std::string>* g_journal = nullptr;

// Writes "<object>.<hook>" for every hook it receives.
class Recorder : public Component {
protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    // Uses the object's name, so two recorders on one object write identical lines.
    void Write(const char* hook) { g_journal->push_back(name() + "." + hook); }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { g_journal = &journal; }
    // The world is reset first because destroying what is left still runs OnDisable and OnDestroy,
    // and those write through the pointer.
    void TearDown() override {
        World::Reset();
        g_journal = nullptr;
    }
    // One frame as these tests define it. Flushing last means an object destroyed during an update
    // still exists for the late updates of that frame.
    void Frame() {
        World::Instance().RunUpdate();
        World::Instance().RunLateUpdate();
        World::Instance().FlushDestroyed();
    }
    std::vector<std::string> journal;
};

TEST_F(WorldTest, ComponentOnActiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>();
    // Awake and OnEnable have run by the time AddComponent returns; Start waits for the first
    // frame and is absent from the second.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Frame();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                                 "a.Update", "a.LateUpdate"}));
}

TEST_F(WorldTest, TreeBuiltInAConstructionScopeWakesParentsFirstAfterTheScope) {
    {
        World::ConstructionScope scope;
        GameObject* root = GameObject::Create("root");
        GameObject* child = GameObject::Create("child", root->transform());
        // The child gets its component before the root does, so the parents-first order below
        // comes from the tree and not from the order of adding. The two Awakes also come before
        // either OnEnable.
        child->AddComponent<Recorder>();
        root->AddComponent<Recorder>();
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"root.Awake", "child.Awake", "root.OnEnable", "child.OnEnable"}));
}

TEST_F(WorldTest, DestroyIsDeferredAndRunsChildrenFirst) {
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Recorder>();
    GameObject* child = GameObject::Create("child", root->transform());
    child->AddComponent<Recorder>();
    // These references watch the objects' lifetime without extending it.
    Ref<GameObject> rootRef = root;
    Ref<GameObject> childRef = child;
    journal.clear();

    // The child is never named here; it goes with its parent, and its hooks finish before the
    // parent's begin.
    GameObject::Destroy(root);
    EXPECT_TRUE(rootRef.IsAlive());
    World::Instance().FlushDestroyed();
    EXPECT_FALSE(rootRef.IsAlive());
    EXPECT_FALSE(childRef.IsAlive());
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy", "root.OnDisable", "root.OnDestroy"}));
}

// Creates an object from its OnDestroy, as a component that leaves an effect behind does.
class LeavesAnObjectBehind : public Component {
protected:
    // Runs during the flush, so the world gains an object while it is removing others.
    void OnDestroy() override { GameObject::Create("left-behind")->AddComponent<Recorder>(); }
};

TEST_F(WorldTest, DestroyingSomeObjectsKeepsTheOthersInCreationOrderForUpdatesRootsAndCounts) {
    struct Case {
        const char* name;
        std::vector<int> destroyed; // indices of the six roots
    };
    const Case cases[] = {
        {"the first", {0}},
        {"the last", {5}},
        {"every other", {0, 2, 4}},
        {"a run in the middle", {1, 2, 3}},
        {"all", {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GameObject*> roots;
        for (int i = 0; i < 6; ++i) {
            roots.push_back(GameObject::Create("r" + std::to_string(i)));
            roots.back()->AddComponent<Recorder>();
            GameObject::Create("c" + std::to_string(i), roots.back()->transform())->AddComponent<Recorder>();
        }
        // Only the root with index 3 leaves something behind, so a case sees the extra object
        // exactly when its list contains 3.
        roots[3]->AddComponent<LeavesAnObjectBehind>();
        // A frame before the destruction lets the components start and take their places among the
        // updates.
        Frame();
        const bool leavesOne = std::find(c.destroyed.begin(), c.destroyed.end(), 3) != c.destroyed.end();
        for (int index : c.destroyed) GameObject::Destroy(roots[static_cast<std::size_t>(index)]);
        Frame();
        std::vector<std::string> expected;
        for (int i = 0; i < 6; ++i) {
            if (std::find(c.destroyed.begin(), c.destroyed.end(), i) != c.destroyed.end()) continue;
            expected.push_back("r" + std::to_string(i));
        }
        // It is created during the flush, after the six roots, so it comes last among the roots.
        if (leavesOne) expected.push_back("left-behind");
        std::vector<std::string> rootNames;
        for (GameObject* root : World::Instance().RootObjectsOf(World::Instance().TargetScene())) rootNames.push_back(root->name());
        EXPECT_EQ(rootNames, expected);
        // A surviving root counts twice, for itself and its child. Destroying {1, 2, 3} leaves (6
        // - 3) * 2 = 6, plus the one left behind, so 7.
        EXPECT_EQ(World::Instance().ObjectCount(), (6 - c.destroyed.size()) * 2 + (leavesOne ? 1 : 0));

        journal.clear();
        Frame();
        std::vector<std::string> updates;
        for (const std::string& line : journal) {
            // The leading dot keeps "r0.LateUpdate" out, and the letter r leaves out the children
            // and the object left behind.
            if (line.ends_with(".Update") && line[0] == 'r') updates.push_back(line.substr(0, line.find('.')));
        }
        std::vector<std::string> expectedUpdates;
        for (const std::string& name : expected) {
            if (name[0] == 'r') expectedUpdates.push_back(name);
        }
        EXPECT_EQ(updates, expectedUpdates);
        World::Reset();
        g_journal = &journal;
    }
}

TEST_F(WorldTest, RefStaysDeadWhenItsSlotIsReused) {
    Ref<GameObject> first = GameObject::Create("first");
    GameObject::Destroy(first.Get());
    World::Instance().FlushDestroyed();
    GameObject* second = GameObject::Create("second");
    // Even if the second object takes over the first one's slot, the old reference must not come
    // back to life and point to it.
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(second).IsAlive());
}

TEST_F(WorldTest, DeactivatingDisablesTheSubtreeAndReactivatingEnablesWithoutASecondAwake) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    child->AddComponent<Recorder>();
    journal.clear();

    // Only the root's switch is changed; the child is inactive through its parent. The frame that
    // follows adds nothing to the journal while the tree is off.
    root->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    Frame();
    root->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "child.OnEnable"}));
}

TEST_F(WorldTest, ComponentOnInactiveObjectWakesWhenTheObjectIsActivated) {
    GameObject* object = GameObject::Create("late");
    object->SetActive(false);
    // Adding a component to an inactive object runs no hook, not even Awake, and the frame below
    // does not either. The first activation brings Awake and OnEnable.
    object->AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(WorldTest, LookupByTypeAndInterfaceFollowsHierarchyOrder) {
    struct Marker : Component {};
    // Deriving from Marker lets the lookups by Marker find a Special as well, while the plain
    // Marker on hidden must not pass for a Special.
    struct Special : Marker {};
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    GameObject* hidden = GameObject::Create("hidden", root->transform());
    Marker* childMarker = child->AddComponent<Special>();
    Marker* hiddenMarker = hidden->AddComponent<Marker>();
    hidden->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Marker>(), childMarker);
    // Inactive objects are skipped unless true is passed, so hidden's marker appears only in the
    // second search.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{childMarker, hiddenMarker}));
    // The search towards the parents begins at the object itself, so child's own transform is
    // found before root's.
    EXPECT_EQ(child->GetComponentInParent<Transform>(), child->transform());
    EXPECT_EQ(hidden->GetComponent<Special>(), nullptr);
}

} // namespace

namespace {

class Thrower : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override {
        // Counted before the throw, so the number shows how often the hook was entered even though
        // it never finishes.
        ++updates;
        throw std::runtime_error("broken tuning");
    }
};

TEST(WorldHookTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    GameObject* object = GameObject::Create("faulty");
    auto* thrower = object->AddComponent<Thrower>();
    std::vector<std::string> errors;
    // The hook holds a reference to the local vector, so it has to be removed before that goes out
    // of scope.
    const auto token = Log::AddHook([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    World::Instance().RunUpdate();
    // The second run shows that a throwing component stays in the updates: two entries and two
    // logged errors.
    World::Instance().RunUpdate();
    Log::RemoveHook(token);
    EXPECT_EQ(thrower->updates, 2);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Update of 'faulty' failed: broken tuning"), std::string::npos);
    // This test does not use the fixture, so it empties the world itself.
    World::Reset();
}

// Objects made active and put away before their first frame, as pools do: frames do not keep
// them queued for Start, allocate nothing for them, and they start once when they come back.
TEST_F(WorldTest, ObjectsPutAwayBeforeTheirStartCostFramesNothingAndStartOnceWhenBack) {
    std::vector<GameObject*> pooled;
    for (int i = 0; i < 200; ++i) {
        GameObject* object = GameObject::Create("p" + std::to_string(i));
        object->AddComponent<Recorder>();
        // Awake and OnEnable have already run here, but Start is still due when the object goes
        // off.
        object->SetActive(false);
        pooled.push_back(object);
    }
    // The world may still tidy up its waiting components in these frames, so counting begins after
    // them.
    Frame();
    Frame();
    journal.clear();
    {
        testsupport::AllocationCounter allocations;
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_EQ(allocations.Count(), 0u);
    }
    EXPECT_TRUE(journal.empty());
    // Going on, off and on again before a frame makes the component due for Start twice; it must
    // still run once, followed by normal updates.
    pooled[7]->SetActive(true);
    pooled[7]->SetActive(false);
    pooled[7]->SetActive(true); // queued twice, started once
    journal.clear();
    Frame();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"p7.Start", "p7.Update", "p7.LateUpdate", "p7.Update", "p7.LateUpdate"}));
}

// Starts another object's component from its own Start.
class StartWaker : public Component {
public:
    Ref<GameObject> other;

protected:
    void Start() override {
        g_journal->push_back(name() + ".Start");
        // Makes the other object's component due for Start while the world is in the middle of
        // running Starts.
        if (GameObject* object = other.Get()) object->SetActive(true);
    }
};

// A burst of fresh objects, most destroyed before their first frame (a level torn down as soon as
// it was made), some of them switched off and on first, and components destroyed alone: the
// survivors start once each in creation order, the destroyed never start, and one woken from a
// Start starts in the next frame.
TEST_F(WorldTest, FreshObjectsDestroyedBeforeTheirStartLeaveTheOthersStartingInOrder) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 3000; ++i) {
        GameObject* object = GameObject::Create("o" + std::to_string(i));
        object->AddComponent<Recorder>();
        objects.push_back(object);
    }
    GameObject* late = GameObject::Create("late");
    late->AddComponent<Recorder>();
    late->SetActive(false);
    // The waker joins o4 after the 3000 recorders exist, so its Start comes after theirs. The
    // recorder on late is switched off by then and is not due yet.
    objects[4]->AddComponent<StartWaker>()->other = late;
    // o10 survives and must keep its place in spite of the switching; o11 is destroyed below
    // although it became due again.
    objects[10]->SetActive(false);
    objects[10]->SetActive(true);
    objects[11]->SetActive(false);
    objects[11]->SetActive(true);
    std::vector<std::string> expected;
    for (int i = 0; i < 3000; ++i) {
        if (i % 500 == 0) {
            // Destroys the component alone: the object stays, but its recorder must never start.
            GameObject::Destroy(objects[static_cast<std::size_t>(i)]->GetComponent<Recorder>());
        } else if (i % 100 == 4 || i % 100 == 10) {
            // Two in each hundred survive, such as 4, 10, 104 and 110, which makes 60 recorders
            // out of 3000.
            expected.push_back("o" + std::to_string(i) + ".Start");
        } else {
            GameObject::Destroy(objects[static_cast<std::size_t>(i)]);
        }
    }
    expected.push_back("o4.Start"); // the waker, added after every recorder
    World::Instance().FlushDestroyed();
    journal.clear();
    World::Instance().RunUpdate();
    std::vector<std::string> starts;
    for (const std::string& line : journal) {
        if (line.ends_with(".Start")) starts.push_back(line);
    }
    EXPECT_EQ(starts, expected);
    journal.clear();
    World::Instance().RunUpdate();
    // Starts come before updates, so late's must be the first line of this run. Its absence from
    // the run above is covered by the exact comparison there.
    EXPECT_EQ(journal.front(), "late.Start");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.Start"), 1);
}

// Switches another object on from its own OnEnable, as a pooled object that brings its effect along.
class Waker : public Component {
public:
    Ref<GameObject> other;
    int enables = 0;

protected:
    bool WantsUpdate() const override { return false; }
    void OnEnable() override {
        ++enables;
        // Switches the other object on while this one is still being enabled, so one wake runs
        // inside another.
        if (GameObject* object = other.Get()) object->SetActive(true);
    }
    void OnDisable() override {
        // Takes the other object down too, so the next OnEnable finds it off and really switches
        // it on.
        if (GameObject* object = other.Get()) object->SetActive(false);
    }
};

// Pools switch objects on and off during play: once each has been through one cycle, waking a
// tree (nested wakes from OnEnable included) allocates nothing.
TEST_F(WorldTest, SwitchingAWarmPooledTreeOnAndOffAllocatesNothing) {
    GameObject* effect = GameObject::Create("effect");
    Waker* effectPart = effect->AddComponent<Waker>();
    effect->SetActive(false);
    GameObject* root = GameObject::Create("pooled");
    Waker* rootPart = root->AddComponent<Waker>();
    // Linked only after the root's waker was first enabled, so that first OnEnable did not reach
    // the effect.
    rootPart->other = effect;
    for (int i = 0; i < 3; ++i) GameObject::Create("child", root->transform())->AddComponent<Waker>();
    root->SetActive(false);
    // The warm-up cycle: whatever storage the world needs for waking this tree may be allocated
    // here, before the counter exists.
    root->SetActive(true);
    Frame();
    root->SetActive(false);
    std::size_t allocations = 0;
    {
        testsupport::AllocationCounter counter;
        for (int i = 0; i < 20; ++i) {
            root->SetActive(true);
            root->SetActive(false);
        }
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    // One enable when the component was added, one in the warm-up and 20 in the loop. The effect
    // arrives at the same 22: its own first enable, then one for each later enable of the root.
    EXPECT_EQ(rootPart->enables, 22);
    EXPECT_EQ(effectPart->enables, 22);
    root->SetActive(true);
    EXPECT_TRUE(effect->activeSelf());
}

// Subscribes to a signal that outlives it when it is wired (as a container's Construct does, before
// any Awake) and ends the subscription in OnDestroy.
class WiredListener : public Component {
public:
    // The handler captures this, so the subscription must end before the component is freed. Call
    // it once per component: a second call would overwrite the token needed to end the first.
    void Wire(Signal<>& signal) {
        _signal = &signal;
        _token = signal.Subscribe([this] { ++heard; });
    }
    int heard = 0;

protected:
    void OnDestroy() override {
        // A component that was never wired has no signal to leave.
        if (_signal) _signal->Unsubscribe(_token);
    }

private:
    Signal<>* _signal = nullptr;
    SubscriptionToken _token = 0;
};

TEST_F(WorldTest, AComponentThatNeverWokeStillEndsItsSubscriptionsWhenDestroyed) {
    struct Case {
        const char* name;
        bool selfActive;
        bool parentActive;
        bool heldInAConstructionScope;
    };
    const Case cases[] = {
        {"awoken", true, true, false},
        {"on an inactive object", false, true, false},
        {"under an inactive parent", true, false, false},
        {"destroyed before its tree woke", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Signal<> levelStarted; // outlives the listener, as an event asset outlives a scene
        {
            // Optional, so a row can choose whether a construction scope is open. It lasts to the
            // end of this block, which puts the flush inside it: in the last row the tree is
            // destroyed before it could wake.
            std::optional<World::ConstructionScope> scope;
            if (c.heldInAConstructionScope) scope.emplace();
            GameObject* parent = GameObject::Create("parent");
            parent->SetActive(c.parentActive);
            GameObject* object = GameObject::Create("pooled", parent->transform());
            object->SetActive(c.selfActive);
            object->AddComponent<WiredListener>()->Wire(levelStarted);
            // The subscription exists without any Awake, so ending it cannot depend on the
            // component having woken.
            EXPECT_EQ(levelStarted.HandlerCount(), 1u);
            GameObject::Destroy(parent);
            World::Instance().FlushDestroyed();
        }
        EXPECT_EQ(levelStarted.HandlerCount(), 0u);
        levelStarted.Invoke(); // a dangling handler here is a use after free
    }
}

TEST_F(WorldTest, ResettingTheWorldEndsTheSubscriptionsOfComponentsThatNeverWoke) {
    Signal<> levelStarted;
    GameObject* object = GameObject::Create("pooled");
    object->SetActive(false);
    object->AddComponent<WiredListener>()->Wire(levelStarted);
    // The reset must run OnDestroy for a component that never woke too, as the signal lives on
    // after it.
    World::Reset();
    EXPECT_EQ(levelStarted.HandlerCount(), 0u);
}

} // namespace

namespace {

// Components with one frame hook of their own, or both, or none.
class UpdatesOnly : public Component {
protected:
    void Update() override { g_journal->push_back(name() + ".Update"); }
};

class LateUpdatesOnly : public Component {
protected:
    void LateUpdate() override { g_journal->push_back(name() + ".LateUpdate"); }
};

// Inherits Update from its base, so a hook counts as the type's own even when a class in between
// defines it.
class BothHooks : public UpdatesOnly {
protected:
    void LateUpdate() override { g_journal->push_back(name() + ".LateUpdate"); }
};

class NoHooks : public Component {};

} // namespace

// A type without a hook of its own stops being called for it; those with one keep being called in
// the order they were attached, frame after frame, through switching off and on and destruction.
TEST_F(WorldTest, EachFrameHookRunsOnlyOnTypesThatHaveItInAttachOrder) {
    std::vector<GameObject*> objects;
    // The pointer carries only a type: it is null and never read, and decltype on it selects the
    // component to add.
    const auto make = [&](const char* name, auto* type) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<std::remove_pointer_t<decltype(type)>>();
        objects.push_back(object);
    };
    make("a", static_cast<UpdatesOnly*>(nullptr));
    make("n", static_cast<NoHooks*>(nullptr));
    make("b", static_cast<LateUpdatesOnly*>(nullptr));
    make("c", static_cast<BothHooks*>(nullptr));
    make("d", static_cast<UpdatesOnly*>(nullptr));
    make("e", static_cast<LateUpdatesOnly*>(nullptr));
    // The whole update pass comes before the late pass. Within each pass the objects follow attach
    // order, and c appears in both.
    const std::vector<std::string> everyFrame = {"a.Update", "c.Update", "d.Update", "b.LateUpdate", "c.LateUpdate", "e.LateUpdate"};
    // Repeated so that the order is also checked once the world knows which types lack a hook.
    for (int frame = 0; frame < 3; ++frame) {
        journal.clear();
        Frame();
        EXPECT_EQ(journal, everyFrame) << "frame " << frame;
    }

    objects[3]->SetActive(false); // c
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "d.Update", "b.LateUpdate", "e.LateUpdate"}));
    // c returns to its old place: below it still runs ahead of d, although it was enabled again
    // later.
    objects[3]->SetActive(true);
    GameObject::Destroy(objects[0]); // a
    GameObject::Destroy(objects[2]); // b
    // This frame flushes a and b, so the frame compared below no longer contains them; f, attached
    // afterwards, comes last in both passes.
    Frame();
    make("f", static_cast<BothHooks*>(nullptr));
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Update", "d.Update", "f.Update", "c.LateUpdate", "e.LateUpdate", "f.LateUpdate"}));
}
