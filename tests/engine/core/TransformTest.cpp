/*
 * Builds small object trees and checks what transforms keep about their place in the world:
 * version numbers, notices to listeners, the kept pose and the order of children. Most tests
 * follow one pattern: build a chain, read the leaf so that its pose is known, change something,
 * then read again. The pose tests compare the result with a reference multiplied together from the
 * local values up the chain. Objects belong to one shared world, which is reset between table
 * cases and after each test, so transform pointers must not be used past that point.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The world is shared by the whole program, so objects left by one test would still be there in
// the next.
class TransformTest : public ::testing::Test {
protected:
    void TearDown() override { World::Reset(); }

    // Lists the direct children in sibling order, without grandchildren.
    static std::vector<std::string> Names(const Transform* parent) {
        std::vector<std::string> names;
        for (const Transform* child : parent->children()) names.push_back(child->gameObject()->name());
        return names;
    }
};

struct VersionCase {
    const char* what;
    // Receives the same four transforms in each row, so a case can act at any level without
    // building a tree of its own.
    std::function<void(Transform* root, Transform* middle, Transform* leaf, Transform* elsewhere)> change;
    bool leafChanges;
};

// A three-level chain root > middle > leaf and an unrelated object: the leaf's world version
// moves exactly when something that places it changed, however far up.
TEST_F(TransformTest, WorldVersionChangesWhenTheTransformOrAnAncestorChanges) {
    const std::vector<VersionCase> cases = {
        {"own local position", [](Transform*, Transform*, Transform* leaf, Transform*) { leaf->SetLocalPosition({1, 0, 0}); }, true},
        {"own world rotation", [](Transform*, Transform*, Transform* leaf, Transform*) { leaf->SetEulerAngles({0, 30, 0}); }, true},
        {"parent's scale", [](Transform*, Transform* middle, Transform*, Transform*) { middle->SetLocalScale({2, 2, 2}); }, true},
        {"root's position", [](Transform* root, Transform*, Transform*, Transform*) { root->SetPosition({0, 0, 5}); }, true},
        {"root's euler angles", [](Transform* root, Transform*, Transform*, Transform*) { root->SetLocalEulerAngles({0, 90, 0}); }, true},
        {"parent moved under another", [](Transform*, Transform* middle, Transform*, Transform* elsewhere) { middle->SetParent(elsewhere, false); }, true},
        {"an unrelated object", [](Transform*, Transform*, Transform*, Transform* elsewhere) { elsewhere->SetLocalPosition({3, 0, 0}); }, false},
        {"a sibling below the parent", [](Transform*, Transform* middle, Transform*, Transform*) {
             // A new child of middle sits beside the leaf. It places nothing above the leaf, so
             // the leaf's version has to stay.
             GameObject::Create("Sibling", middle)->transform()->SetLocalPosition({0, 1, 0});
         }, false},
        {"nothing", [](Transform*, Transform*, Transform*, Transform*) {}, false},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh chain for each case, so a change made by one row cannot hide or cause a change
        // in the next.
        Transform* root = GameObject::Create("Root")->transform();
        Transform* middle = GameObject::Create("Middle", root)->transform();
        Transform* leaf = GameObject::Create("Leaf", middle)->transform();
        Transform* elsewhere = GameObject::Create("Elsewhere")->transform();
        // Asked twice in a row without a change, the version stays.
        const std::uint64_t before = leaf->worldVersion();
        EXPECT_EQ(leaf->worldVersion(), before);
        c.change(root, middle, leaf, elsewhere);
        // Tests only whether the number differs; by how much or in which direction it moves is
        // left open.
        EXPECT_EQ(leaf->worldVersion() != before, c.leafChanges);
        // TearDown runs once per test, not once per row, so the loop has to empty the world
        // itself.
        World::Reset();
    }
}

// The middle of the chain is asked (and so refreshed) between two changes of the root: the leaf,
// not asked in between, still sees the second change.
TEST_F(TransformTest, WorldVersionSeesEveryChangeWhateverIsAskedInBetween) {
    Transform* root = GameObject::Create("Root")->transform();
    Transform* middle = GameObject::Create("Middle", root)->transform();
    Transform* leaf = GameObject::Create("Leaf", middle)->transform();
    const std::uint64_t leafBefore = leaf->worldVersion();
    root->SetLocalPosition({1, 0, 0});
    const std::uint64_t middleAfterFirst = middle->worldVersion();
    EXPECT_NE(leaf->worldVersion(), leafBefore);
    const std::uint64_t leafAfterFirst = leaf->worldVersion();
    root->SetLocalPosition({2, 0, 0});
    // The middle is asked before the leaf, so the leaf has to notice the root's move even though
    // its parent is already up to date.
    EXPECT_NE(middle->worldVersion(), middleAfterFirst);
    EXPECT_NE(leaf->worldVersion(), leafAfterFirst);
    // A move of the leaf alone leaves its parent's version.
    const std::uint64_t middleNow = middle->worldVersion();
    // Changes travel down the chain only: the leaf's new place says nothing about where its parent
    // is.
    leaf->SetLocalPosition({0, 1, 0});
    EXPECT_EQ(middle->worldVersion(), middleNow);
}

// The hierarchy version answers a narrower question than the world version: whether the chain of
// parents is still the same. Moving the root keeps it; giving the middle another parent changes it
// for the leaf below.
TEST_F(TransformTest, HierarchyVersionChangesOnlyWithAParentChangeUpTheChain) {
    Transform* root = GameObject::Create("Root")->transform();
    Transform* middle = GameObject::Create("Middle", root)->transform();
    Transform* leaf = GameObject::Create("Leaf", middle)->transform();
    Transform* other = GameObject::Create("Other")->transform();
    const std::uint64_t before = leaf->hierarchyVersion();
    root->SetLocalPosition({4, 0, 0});
    EXPECT_EQ(leaf->hierarchyVersion(), before);
    // The leaf's direct parent is still middle. The link that changed is one level higher, and the
    // leaf's version must show it all the same.
    middle->SetParent(other);
    EXPECT_NE(leaf->hierarchyVersion(), before);
}

// Counts the times it is told that its transform's world pose went stale.
class StaleCounter : public TransformListener {
public:
    // Reads nothing from the transform: asking for the pose here would make it known again and
    // alter how many notices follow.
    void OnWorldStale() override { ++count; }
    int count = 0;
};

struct ListenerCase {
    const char* what;
    std::function<void(Transform* root, Transform* middle, Transform* leaf, Transform* elsewhere)> change;
    // Counts the notices caused by the change alone, starting from a pose that was read just
    // before.
    int told;
};

// A listener on the leaf of root > middle > leaf is told once each time the leaf's known pose
// goes stale, whatever up the chain makes it so, and not again until the pose is worked out anew.
TEST_F(TransformTest, AListenerIsToldEachTimeAKnownPoseGoesStale) {
    const std::vector<ListenerCase> cases = {
        {"own local position", [](Transform*, Transform*, Transform* leaf, Transform*) { leaf->SetLocalPosition({1, 0, 0}); }, 1},
        {"two changes, nothing read between", [](Transform*, Transform*, Transform* leaf, Transform*) {
             // The first change makes the known pose stale and sends the notice. The second finds
             // it stale already, so the total stays 1.
             leaf->SetLocalPosition({1, 0, 0});
             leaf->SetLocalRotation(Quaternion::Euler({0, 30, 0}));
         }, 1},
        {"two changes, the pose read between", [](Transform*, Transform*, Transform* leaf, Transform*) {
             // The read in the middle makes the pose known again, so the second change has
             // something to spoil and the count reaches 2.
             leaf->SetLocalPosition({1, 0, 0});
             (void)leaf->position();
             leaf->SetLocalPosition({2, 0, 0});
         }, 2},
        {"root moved", [](Transform* root, Transform*, Transform*, Transform*) { root->SetPosition({0, 0, 5}); }, 1},
        {"middle moved twice, the leaf read between", [](Transform*, Transform* middle, Transform* leaf, Transform*) {
             // The same as changing the leaf twice with a read between, but the notices have to
             // come down from the parent.
             middle->SetLocalPosition({1, 0, 0});
             (void)leaf->position();
             middle->SetLocalPosition({2, 0, 0});
         }, 2},
        {"middle scaled after the leaf's matrix was read", [](Transform*, Transform* middle, Transform* leaf, Transform*) {
             (void)leaf->localToWorldMatrix();
             // The leaf's matrix was asked for as well as its position, and a scale further up
             // must make that stale with a single notice.
             middle->SetLocalScale({2, 2, 2});
         }, 1},
        {"middle moved under another parent", [](Transform*, Transform* middle, Transform*, Transform* elsewhere) { middle->SetParent(elsewhere, false); }, 1},
        {"an unrelated object", [](Transform*, Transform*, Transform*, Transform* elsewhere) { elsewhere->SetLocalPosition({3, 0, 0}); }, 0},
        {"middle's parent read, then root moved twice", [](Transform* root, Transform* middle, Transform*, Transform*) {
             // The leaf is told at the first move. Reading the middle refreshes the middle but not
             // the leaf, so the leaf is still stale at the second move and is not told again.
             root->SetLocalPosition({1, 0, 0});
             (void)middle->position();
             root->SetLocalPosition({2, 0, 0});
         }, 1},
    };
    for (const ListenerCase& c : cases) {
        SCOPED_TRACE(c.what);
        Transform* root = GameObject::Create("Root")->transform();
        Transform* middle = GameObject::Create("Middle", root)->transform();
        Transform* leaf = GameObject::Create("Leaf", middle)->transform();
        Transform* elsewhere = GameObject::Create("Elsewhere")->transform();
        StaleCounter counter;
        // The listener joins first and the read below makes the pose known. Without that read
        // there would be no known pose for the change to make stale.
        leaf->AddListener(&counter);
        (void)leaf->position();
        c.change(root, middle, leaf, elsewhere);
        EXPECT_EQ(counter.count, c.told);
        // The counter lives on this loop's stack and the transform holds its address, so it is
        // taken off before it goes out of scope, and before the reset destroys the leaf.
        leaf->RemoveListener(&counter);
        World::Reset();
    }
}

// Two listeners on one transform are both told; one removed is told no more, the other still is.
TEST_F(TransformTest, ARemovedListenerIsToldNoMore) {
    Transform* leaf = GameObject::Create("Leaf")->transform();
    StaleCounter first;
    StaleCounter second;
    leaf->AddListener(&first);
    leaf->AddListener(&second);
    (void)leaf->position();
    // The position was read above, so this change makes a known pose stale and both counters go
    // from 0 to 1.
    leaf->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 1);
    leaf->RemoveListener(&first);
    (void)leaf->position();
    // Another read came first, so a notice is due again: it reaches second, now at 2, while first
    // stays at 1.
    leaf->SetLocalPosition({2, 0, 0});
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 2);
    // The leaf lives until TearDown, longer than this local counter, so it must not keep the
    // pointer.
    leaf->RemoveListener(&second);
}

// The world pose worked out afresh from the local values up the chain, as a reference.
Matrix4x4 ChainMatrix(const Transform* t) {
    // Starts from the node's own local matrix and walks up, putting each parent on the left. For
    // the leaf the result is root * middle * leaf, which applies the leaf's transform to a point
    // first.
    Matrix4x4 m = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    for (const Transform* node = t->parent(); node; node = node->parent()) {
        m = Matrix4x4::TRS(node->localPosition(), node->localRotation(), node->localScale()) * m;
    }
    return m;
}

// Multiplies rotations in the same order as the matrices but leaves scale out. Directions are
// compared with this because the matrix mixes scale into its axes: with the leaf's scale of {0.5,
// 1, 2} its z axis would not have unit length.
Quaternion ChainRotation(const Transform* t) {
    Quaternion rotation = t->localRotation();
    for (const Transform* node = t->parent(); node; node = node->parent()) rotation = node->localRotation() * rotation;
    return rotation;
}

// The tolerance is absolute and applies to each component. It covers the rounding that differs
// when the same pose is reached by another order of operations.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Every world quantity of the leaf agrees with the chain worked out afresh.
void ExpectPoseOfChain(const Transform* leaf) {
    const Matrix4x4 chain = ChainMatrix(leaf);
    ExpectNear(leaf->position(), chain.GetPosition(), "position");
    // Three different non-zero components, so swapped axes, a dropped scale or a lost sign shows
    // in the result.
    const Vector3 probe{0.3f, -1.1f, 2.0f};
    ExpectNear(leaf->TransformPoint(probe), chain.MultiplyPoint3x4(probe), "TransformPoint");
    // Takes the reference's world point back to local space, which must give the probe again. This
    // needs a scale without zeros up the whole chain, as no inverse exists otherwise.
    ExpectNear(leaf->InverseTransformPoint(chain.MultiplyPoint3x4(probe)), probe, "InverseTransformPoint");
    ExpectNear(leaf->forward(), ChainRotation(leaf) * Vector3::forward(), "forward");
    // The single values could agree while the stored matrix lags behind, so its 16 elements are
    // compared too.
    const Matrix4x4& kept = leaf->localToWorldMatrix();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(kept.m[static_cast<std::size_t>(i)], chain.m[static_cast<std::size_t>(i)], 1e-4f) << "matrix " << i;
}

// Carries no expected pose: the reference is computed from the local values after the change, so a
// new row needs only the change itself.
struct PoseCase {
    const char* what;
    std::function<void(Transform* root, Transform* middle, Transform* leaf, Transform* elsewhere)> change;
};

// root > middle > leaf, placed, turned and scaled, with every world value of the leaf read (so
// kept) before the change: after it, the leaf reads what its chain says now.
TEST_F(TransformTest, AKeptWorldPoseFollowsEveryChangeUpTheChain) {
    const std::vector<PoseCase> cases = {
        {"root moved", [](Transform* root, Transform*, Transform*, Transform*) { root->SetLocalPosition({4, 1, -2}); }},
        {"root turned", [](Transform* root, Transform*, Transform*, Transform*) { root->SetLocalEulerAngles({0, 120, 0}); }},
        {"middle's local rotation", [](Transform*, Transform* middle, Transform*, Transform*) { middle->SetLocalRotation(Quaternion::Euler({30, 0, 10})); }},
        {"middle's local scale", [](Transform*, Transform* middle, Transform*, Transform*) { middle->SetLocalScale({2, 0.5f, 3}); }},
        {"middle placed in world space", [](Transform*, Transform* middle, Transform*, Transform*) { middle->SetPosition({-7, 0, 7}); }},
        {"leaf's own rotation", [](Transform*, Transform*, Transform* leaf, Transform*) { leaf->SetRotation(Quaternion::Euler({0, -45, 0})); }},
        {"middle moved under another parent", [](Transform*, Transform* middle, Transform*, Transform* elsewhere) { middle->SetParent(elsewhere, false); }},
        {"middle moved under another parent, keeping its place", [](Transform*, Transform* middle, Transform*, Transform* elsewhere) {
             // Joining with its place kept should leave the middle where it was, so that step
             // alone cannot show that the new parent counts. The move of elsewhere that follows
             // does.
             middle->SetParent(elsewhere, true);
             elsewhere->SetLocalPosition({0, 9, 0});
         }},
        {"leaf taken to the top", [](Transform*, Transform*, Transform* leaf, Transform*) { leaf->SetParent(nullptr, false); }},
        {"root moved while deactivated, then activated", [](Transform* root, Transform*, Transform*, Transform*) {
             // The move happens while the tree is switched off, and the leaf is read after it is
             // back on: being inactive must not swallow the change.
             root->gameObject()->SetActive(false);
             root->SetLocalPosition({10, 0, 10});
             root->gameObject()->SetActive(true);
         }},
        {"middle deactivated and turned", [](Transform*, Transform* middle, Transform*, Transform*) {
             // The middle is still inactive when the leaf is read, so poses have to be right for
             // switched-off objects too.
             middle->gameObject()->SetActive(false);
             middle->SetLocalEulerAngles({0, 0, 90});
         }},
        {"the other parent moved after the leaf's parent joined it", [](Transform*, Transform* middle, Transform* leaf, Transform* elsewhere) {
             // The leaf is read after the switch, so its pose is known under the new parent.
             // Turning that parent must make it stale through the new link.
             middle->SetParent(elsewhere, false);
             (void)leaf->position();
             elsewhere->SetLocalRotation(Quaternion::Euler({0, 90, 0}));
         }},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.what);
        Transform* root = GameObject::Create("Root")->transform();
        root->SetLocalPosition({1, 2, 3});
        root->SetLocalEulerAngles({0, 37, 0});
        // An even scale, because the middle below is turned: an uneven one would add shear, which
        // a position, a rotation and a scale cannot express.
        root->SetLocalScale({1.5f, 1.5f, 1.5f});
        Transform* middle = GameObject::Create("Middle", root)->transform();
        middle->SetLocalPosition({0.5f, 0, 2});
        middle->SetLocalEulerAngles({10, -70, 5});
        Transform* leaf = GameObject::Create("Leaf", middle)->transform();
        leaf->SetLocalPosition({-1, 0.25f, 1});
        leaf->SetLocalScale({0.5f, 1, 2});
        Transform* elsewhere = GameObject::Create("Elsewhere")->transform();
        elsewhere->SetLocalPosition({-3, 0, 5});
        elsewhere->SetLocalEulerAngles({0, 0, 20});
        // Besides checking the starting pose, this makes the leaf and the middle keep their
        // values, so the change meets poses that are already known.
        ExpectPoseOfChain(leaf);
        ExpectPoseOfChain(middle);
        c.change(root, middle, leaf, elsewhere);
        ExpectPoseOfChain(leaf);
        // The middle is checked as well, since a leaf's change must leave it alone and a root's
        // change must reach it.
        ExpectPoseOfChain(middle);
        World::Reset();
    }
}

// Children leave from the front, the middle and the back of a long list (as pooled objects are
// taken out of their folder) and join again: the order of the rest, the sibling indices, the
// counts and the lookups by index stay right throughout.
TEST_F(TransformTest, ChildrenLeavingAndJoiningKeepTheOrderOfTheRest) {
    Transform* folder = GameObject::Create("Folder")->transform();
    Transform* elsewhere = GameObject::Create("Elsewhere")->transform();
    std::vector<Transform*> kids;
    // kids[i] stays the object named "C" plus i wherever it moves later, so its index here is not
    // its sibling index.
    for (int i = 0; i < 10; ++i) kids.push_back(GameObject::Create("C" + std::to_string(i), folder)->transform());
    // One leaves from the front, one from inside and one from the back. C1 to C4 and C6 to C8
    // remain, so C1 is at position 0, C6 at 4 and C8 at 6.
    kids[0]->SetParent(elsewhere);
    kids[5]->SetParent(elsewhere);
    kids[9]->SetParent(elsewhere);
    EXPECT_EQ(folder->childCount(), 7u);
    EXPECT_EQ(folder->GetChild(0), kids[1]);
    EXPECT_EQ(folder->GetChild(6), kids[8]);
    EXPECT_EQ(kids[6]->GetSiblingIndex(), 4u);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"C1", "C2", "C3", "C4", "C6", "C7", "C8"}));
    // Taken from the front one after another, then given back: the returned ones come last.
    kids[1]->SetParent(elsewhere);
    kids[2]->SetParent(elsewhere);
    kids[3]->SetParent(elsewhere);
    kids[4]->SetParent(elsewhere);
    // With C1 to C4 gone as well, C6, C7 and C8 are left. C0 and C2 then join behind them, in the
    // order they return and not at their old places.
    kids[0]->SetParent(folder);
    kids[2]->SetParent(folder);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"C6", "C7", "C8", "C0", "C2"}));
    // The two lookups must be inverses: the child found at index i reports i as its own index.
    for (std::size_t i = 0; i < folder->childCount(); ++i) EXPECT_EQ(folder->GetChild(i)->GetSiblingIndex(), i);
    // From C6 C7 C8 C0 C2, moving C8 last gives C6 C7 C0 C2 C8, and placing C2 at index 0 then
    // gives C2 C6 C7 C0 C8.
    kids[8]->SetAsLastSibling();
    kids[2]->SetSiblingIndex(0);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"C2", "C6", "C7", "C0", "C8"}));
    EXPECT_EQ(folder->Find("C0"), kids[0]);
    // C1 now hangs under elsewhere, and a lookup by name in its old parent must not find it.
    EXPECT_EQ(folder->Find("C1"), nullptr);
    // Joined in the order C0, C5, C9, C1, C2, C3, C4; C0 and C2 went back, and the others close up
    // without changing order.
    EXPECT_EQ(Names(elsewhere), (std::vector<std::string>{"C5", "C9", "C1", "C3", "C4"}));
}

// Destroying children of a long list one at a time from the front keeps the others reachable.
TEST_F(TransformTest, DestroyedChildrenLeaveTheListWithoutDisturbingTheRest) {
    Transform* folder = GameObject::Create("Folder")->transform();
    std::vector<Transform*> kids;
    for (int i = 0; i < 6; ++i) kids.push_back(GameObject::Create("C" + std::to_string(i), folder)->transform());
    // Destroy only marks the object. The children leave the list in the flush below, which here
    // handles two of them at once.
    GameObject::Destroy(kids[0]->gameObject());
    GameObject::Destroy(kids[3]->gameObject());
    World::Instance().FlushDestroyed();
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"C1", "C2", "C4", "C5"}));
    // The four children left go together with their parent, which brings the object count to zero.
    GameObject::Destroy(folder->gameObject());
    World::Instance().FlushDestroyed();
    EXPECT_EQ(World::Instance().ObjectCount(), 0u);
}

} // namespace
