/*
 * Holds the physics grid to the answers of a plain check of every collider, on seeded random
 * scenes that can be replayed. A test builds an arena, steps the world, measures the shapes and
 * compares contacts, rays and sphere overlaps with its own loops. Measuring has to follow the last
 * change to the colliders, because the loops pair colliders and shapes by index. Other tests drive
 * the grid directly, check that its table shrinks after a big load, and count allocations during
 * steps and queries.
 */
#include "PhysicsFixture.h"

#include "engine/physics/BroadPhaseGrid.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

#include "support/AllocationCounter.h"

#include <algorithm>
#include <random>
#include <set>
#include <utility>

using namespace engine;
using namespace physicstest;

namespace {

using PairSet = std::set<std::pair<std::uint64_t, std::uint64_t>>;

// Collects every pair it enters, by the creation order of the two colliders.
class PairRecorder : public Component, public TriggerListener {
public:
    // Neither pointer is owned; the set has to outlive the last trigger call on this component.
    PairRecorder(Collider* own, PairSet* pairs) : _own(own), _pairs(pairs) {}
    void OnTriggerEnter(Collider* other) override {
        // Both colliders of a contact carry a recorder, so 7 meeting 3 and 3 meeting 7 both become
        // {3, 7} and the set keeps one. The result of minmax holds references, so it is turned
        // into stored values within this same expression.
        _pairs->insert(std::minmax(_own->creationOrder(), other->creationOrder()));
    }
protected:
    bool WantsUpdate() const override { return false; }
private:
    Collider* _own;
    PairSet* _pairs;
};

class BroadPhaseTest : public PhysicsFixture {
protected:
    // A random arena: small and large shapes of every kind (some far larger than a cell), turned
    // and scaled, half of them triggers and a third of them on bodies.
    void BuildArena(std::uint32_t seed, int count) {
        // A fixed seed and a fixed order of draws give the same arena on each run with one
        // standard library. Adding, removing or reordering a draw changes everything placed after
        // it.
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (int i = 0; i < count; ++i) {
            const Vector3 at{unit(random) * 120 - 60, unit(random) * 4 - 2, unit(random) * 120 - 60};
            // About one shape in twenty measures 30 to 70 units and so spans many cells; the
            // others measure 0.2 to 4.2.
            const float size = unit(random) < 0.05f ? 30 + unit(random) * 40 : 0.2f + unit(random) * 4;
            const bool trigger = unit(random) < 0.5f;
            Collider* collider = nullptr;
            switch (i % 3) {
            case 0: collider = Sphere("s" + std::to_string(i), at, size * 0.5f, trigger); break;
            case 1: collider = Box("b" + std::to_string(i), at, {size, 0.5f + unit(random), size * unit(random)}, trigger); break;
            default:
                collider = Capsule("c" + std::to_string(i), at, 0.2f + unit(random) * 0.5f, size, i % 2 ? 0 : 2, trigger);
                break;
            }
            collider->transform()->SetEulerAngles({unit(random) * 360, unit(random) * 360, 0});
            collider->transform()->SetLocalScale({0.5f + unit(random), 0.5f + unit(random), 0.5f + unit(random)});
            if (unit(random) < 0.33f) Body(collider);
            collider->gameObject()->AddComponent<PairRecorder>(collider, &found);
            // Appending keeps this list in creation order, which the overlap comparisons rely on.
            colliders.push_back(collider);
        }
    }

    // Refills the list so that shapes[i] belongs to colliders[i]. Call it again after any move,
    // step or change to the collider list, or the reference loops would work from old positions.
    void MeasureAll() {
        shapes.clear();
        for (const Collider* collider : colliders) shapes.push_back(collider->BuildWorldShape());
    }

    // The reference answer: tests each unordered pair once, 79,800 of them for 400 colliders. A
    // pair counts only if at least one side has a body and at least one side is a trigger, the
    // same terms on which contacts are expected from the world.
    PairSet BruteForcePairs() const {
        PairSet pairs;
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            for (std::size_t j = i + 1; j < colliders.size(); ++j) {
                const Collider* a = colliders[i];
                const Collider* b = colliders[j];
                if (!a->attachedRigidbody() && !b->attachedRigidbody()) continue;
                if (!a->isTrigger() && !b->isTrigger()) continue;
                if (WorldShape::Overlaps(shapes[i], shapes[j])) {
                    pairs.insert(std::minmax(a->creationOrder(), b->creationOrder()));
                }
            }
        }
        return pairs;
    }

    std::vector<Collider*> colliders;
    std::vector<WorldShape> shapes;
    // Recorders write here through a pointer. They only add, so after several steps it holds past
    // contacts as well as current ones.
    PairSet found;
};

TEST_F(BroadPhaseTest, TheGridFindsTheSameContactsRaysAndOverlapsAsCheckingEveryCollider) {
    // The sizes run from cells smaller than many of the shapes to cells that hold several of them.
    for (float cellSize : {1.0f, 4.0f, 25.0f}) {
        // Each pass builds its own world and ends with a reset, so the setup is repeated here. The
        // lists are cleared too, since their pointers belong to the previous pass.
        SetUp();
        colliders.clear();
        found.clear();
        Physics::SetGridCellSize(cellSize);
        BuildArena(11, 400);
        Physics::Simulate();
        MeasureAll();
        const PairSet expected = BruteForcePairs();
        // Guards against an arena so sparse that comparing two nearly empty sets would prove
        // nothing.
        EXPECT_GT(expected.size(), 20u);
        EXPECT_EQ(found, expected) << "cell " << cellSize;
        // The set hides duplicates, so the count is what would reveal a contact registered twice,
        // for instance once per shared cell.
        EXPECT_EQ(Physics::ContactCount(), expected.size()) << "cell " << cellSize;

        std::mt19937 random(5);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        int hits = 0;
        for (int r = 0; r < 300; ++r) {
            // Origins reach 80 units out while shapes are centred within 60, so some rays start
            // outside the arena.
            const Vector3 origin{unit(random) * 160 - 80, unit(random) * 10 - 5, unit(random) * 160 - 80};
            Vector3 direction{unit(random) * 2 - 1, (unit(random) * 2 - 1) * 0.3f, unit(random) * 2 - 1};
            // A straight drop has no movement in x or z, the case where stepping from cell to cell
            // would divide by zero.
            if (r % 25 == 0) direction = {0, -1, 0};
            const float reach = r % 4 == 0 ? Physics::INFINITE_DISTANCE : 5 + unit(random) * 150;
            // The reference loop needs a unit direction, but the world is given the raw one. Equal
            // distances therefore also show that reach and distance are in world units, whatever
            // the length of the direction.
            const Vector3 unitDirection = direction.Normalized();
            Collider* nearest = nullptr;
            float best = reach;
            for (std::size_t i = 0; i < colliders.size(); ++i) {
                float distance = 0;
                Vector3 normal;
                // The current best is passed as the limit, so it tightens with each hit. The null
                // test accepts a first hit lying exactly at the reach; after that the strict
                // comparison keeps the earlier collider on a tie.
                if (shapes[i].Raycast(origin, unitDirection, best, distance, normal) && (!nearest || distance < best)) {
                    nearest = colliders[i];
                    best = distance;
                }
            }
            RaycastHit hit;
            const bool any = Physics::Raycast(origin, direction, reach, Physics::ALL_LAYERS, hit);
            EXPECT_EQ(any, nearest != nullptr) << "ray " << r << " cell " << cellSize;
            // On a miss both sides must be null, so a failed raycast may not leave a collider in
            // the hit.
            EXPECT_EQ(hit.collider, nearest) << "ray " << r << " cell " << cellSize;
            if (nearest) {
                EXPECT_NEAR(hit.distance, best, 1e-3f) << "ray " << r;
            }
            hits += any ? 1 : 0;
        }
        EXPECT_GT(hits, 50);

        std::vector<Collider*> overlaps;
        for (int q = 0; q < 100; ++q) {
            const Vector3 center{unit(random) * 140 - 70, 0, unit(random) * 140 - 70};
            const float radius = q % 10 == 0 ? 30.0f : unit(random) * 6;
            std::vector<Collider*> expectedOverlaps;
            for (std::size_t i = 0; i < colliders.size(); ++i) {
                if (WorldShape::Overlaps(WorldShape::Sphere(center, radius), shapes[i])) expectedOverlaps.push_back(colliders[i]);
            }
            Physics::OverlapSphere(center, radius, Physics::ALL_LAYERS, overlaps);
            // Comparing vectors checks order as well as content: results are expected in creation
            // order. The same vector serves all queries, so each call has to replace its contents.
            EXPECT_EQ(overlaps, expectedOverlaps) << "sphere " << q << " cell " << cellSize;
        }
        World::Reset();
    }
}

// The same random arena, then rounds in which some colliders move (a little, within their cells,
// or far), some are switched off or on, some objects are destroyed and new ones made: after each
// round's step the contacts, rays and overlaps are those of checking every live collider.
TEST_F(BroadPhaseTest, TheGridStaysRightAsCollidersMoveLeaveComeBackAndDie) {
    BuildArena(23, 300);
    Physics::Simulate();
    std::mt19937 random(9);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            Collider* collider = colliders[i];
            // One draw picks the action: 25% are nudged, 10% jump elsewhere, 5% toggle the
            // collider, 2% toggle the whole object, and the other 58% stay as they are.
            const float pick = unit(random);
            Transform* t = collider->transform();
            if (pick < 0.25f) {
                // At most 0.1 units along x or z, so most nudged shapes remain in the cells they
                // had.
                t->SetPosition(t->position() + Vector3{unit(random) * 0.2f - 0.1f, 0, unit(random) * 0.2f - 0.1f});
            } else if (pick < 0.35f) {
                t->SetPosition({unit(random) * 120 - 60, 0, unit(random) * 120 - 60});
            } else if (pick < 0.40f) {
                collider->SetEnabled(!collider->enabled());
            } else if (pick < 0.42f) {
                collider->gameObject()->SetActive(!collider->gameObject()->activeSelf());
            }
        }
        // A few die and a few are born each round.
        for (int k = 0; k < 5; ++k) {
            // Scaling by size minus one keeps the index valid even if the draw rounds up to 1.
            const std::size_t victim = static_cast<std::size_t>(unit(random) * static_cast<float>(colliders.size() - 1));
            GameObject::Destroy(colliders[victim]->gameObject());
            // The pointer leaves the list before the flush below, so nothing here touches a
            // destroyed collider.
            colliders.erase(colliders.begin() + static_cast<std::ptrdiff_t>(victim));
        }
        World::Instance().FlushDestroyed();
        // Five die and five are born, so the list holds 300 again; the seed differs by round, so
        // the newcomers do too.
        BuildArena(100u + static_cast<std::uint32_t>(round), 5);
        FrameLoop::Step(STEP);

        // Only what is live and enabled counts.
        std::vector<Collider*> live;
        for (Collider* collider : colliders) {
            if (collider->isActiveAndEnabled()) live.push_back(collider);
        }
        // The helpers read the member list, so the live subset takes its place while checking. The
        // full list is swapped back at the end of the round; otherwise colliders that are switched
        // off would be lost and could not return later.
        std::swap(live, colliders);
        MeasureAll();
        const PairSet expected = BruteForcePairs();
        // Only the count is compared here, because the recorded pairs pile up from round to round.
        EXPECT_EQ(Physics::ContactCount(), expected.size());
        for (int q = 0; q < 30; ++q) {
            const Vector3 center{unit(random) * 140 - 70, 0, unit(random) * 140 - 70};
            const float radius = q % 10 == 0 ? 25.0f : unit(random) * 6;
            std::vector<Collider*> expectedOverlaps;
            for (std::size_t i = 0; i < colliders.size(); ++i) {
                if (WorldShape::Overlaps(WorldShape::Sphere(center, radius), shapes[i])) expectedOverlaps.push_back(colliders[i]);
            }
            std::sort(expectedOverlaps.begin(), expectedOverlaps.end(),
                      [](const Collider* a, const Collider* b) { return a->creationOrder() < b->creationOrder(); });
            std::vector<Collider*> overlaps;
            Physics::OverlapSphere(center, radius, Physics::ALL_LAYERS, overlaps);
            EXPECT_EQ(overlaps, expectedOverlaps) << "sphere " << q;

            const Vector3 origin{unit(random) * 160 - 80, 0.5f, unit(random) * 160 - 80};
            const Vector3 direction = Vector3{unit(random) * 2 - 1, 0, unit(random) * 2 - 1}.Normalized();
            Collider* nearest = nullptr;
            float best = 200.0f;
            for (std::size_t i = 0; i < colliders.size(); ++i) {
                float distance = 0;
                Vector3 normal;
                if (shapes[i].Raycast(origin, direction, best, distance, normal) && (!nearest || distance < best)) {
                    nearest = colliders[i];
                    best = distance;
                }
            }
            RaycastHit hit;
            Physics::Raycast(origin, direction, 200.0f, Physics::ALL_LAYERS, hit);
            EXPECT_EQ(hit.collider, nearest) << "ray " << q;
        }
        std::swap(live, colliders);
    }
}

// Cells placed and taken away directly: the table grows with a big load and comes back down to the
// size a small load alone would give, and the shapes left are still found.
TEST(BroadPhaseGridTest, TheBucketTableFollowsWhatIsPlaced) {
    // Boxes are placed 10 apart with extents of 0.4, so no two of them overlap.
    auto box = [](float x, float z) { return Bounds{{x, 0, z}, {0.4f, 0.4f, 0.4f}}; };
    BroadPhaseGrid small;
    for (std::uint32_t i = 0; i < 20; ++i) {
        // Adding makes the next index; the update then gives that index its place.
        small.Add();
        small.Update(i, box(static_cast<float>(i) * 10.0f, 0));
    }
    BroadPhaseGrid grid;
    for (std::uint32_t i = 0; i < 5000; ++i) {
        grid.Add();
        // Rows of 100: index 250 lands at x = 500, z = 20.
        grid.Update(i, box(static_cast<float>(i % 100) * 10.0f, static_cast<float>(i / 100) * 10.0f));
    }
    const std::size_t bigTable = grid.BucketCount();
    EXPECT_GE(bigTable, 5000u);
    // Taken away from the end and the middle until the first 20 (the small load) are left.
    while (grid.size() > 20) grid.Remove(static_cast<std::uint32_t>(grid.size() > 40 ? 30 : grid.size() - 1));
    // Removals took index 30 or the last one, both beyond the first 20, so those kept their
    // indices. The table may stay somewhat larger than the small grid's, but must fall below a
    // sixteenth of its peak: from 8192 buckets, under 512.
    EXPECT_LE(grid.BucketCount(), 8 * small.BucketCount());
    EXPECT_LT(grid.BucketCount() * 16, bigTable);
    for (std::uint32_t i = 0; i < 20; ++i) {
        std::vector<std::uint32_t> found;
        grid.ForEachNear(box(static_cast<float>(i) * 10.0f, 0), [&](std::uint32_t index) { found.push_back(index); });
        // A vector rather than a set, so an index reported twice would fail as well.
        EXPECT_EQ(found, std::vector<std::uint32_t>{i}) << i;
    }
    // Moving within a cell or to another one, and leaving, are seen.
    grid.Update(3, Bounds{{31, 0, 1}, {0.4f, 0.4f, 0.4f}});
    grid.Update(4, box(500, 500));
    std::vector<std::uint32_t> found;
    // Nothing may remain at the place index 4 has left.
    grid.ForEachNear(box(40, 0), [&](std::uint32_t index) { found.push_back(index); });
    EXPECT_TRUE(found.empty());
    grid.ForEachNear(box(500, 500), [&](std::uint32_t index) { found.push_back(index); });
    EXPECT_EQ(found, std::vector<std::uint32_t>{4});
    // The callback appends, so the previous answer has to be emptied first.
    found.clear();
    // Index 3 now sits at (31, 1) and does not touch this box at (30, 0), yet it is expected: the
    // grid reports what shares a cell, not exact overlaps.
    grid.ForEachNear(box(30, 0), [&](std::uint32_t index) { found.push_back(index); });
    EXPECT_EQ(found, std::vector<std::uint32_t>{3});
}

// Shapes that creep across cell edges in steps far smaller than a cell, with cell sizes that scale
// exactly and ones that do not: after every move the grid that kept or changed cells finds what a
// grid placed from scratch finds, in every cell around.
TEST(BroadPhaseGridTest, ShapesCreepingOverCellEdgesAreFoundAsIfPlacedAnew) {
    for (float cellSize : {4.0f, 0.25f, 3.0f, 1.7f}) {
        SCOPED_TRACE(cellSize);
        std::mt19937 random(3);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        std::vector<WorldShape> shapes;
        for (int i = 0; i < 6; ++i) {
            const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
            // With cells of 4, every third box has a half size of 1.9, nearly filling a cell, and
            // the others 0.9. The widths decide when a box gains or loses a cell.
            const float half = 0.1f + cellSize * (i % 3 == 0 ? 0.45f : 0.2f);
            const float sign = i % 2 ? -1.0f : 1.0f;
            // Starts two cells out on x, exactly on an edge, and 0.001 short of an edge on z,
            // where rounding matters most.
            shapes.push_back(WorldShape::Box({sign * cellSize * 2.0f, 0, sign * (cellSize * 2.0f - 0.001f)}, axes, {half, 0.5f, half}));
        }
        BroadPhaseGrid grid;
        grid.SetCellSize(cellSize);
        grid.Build(shapes);
        // Each of the six shapes moves 100 times, about 1.3 cells along x, which takes its centre
        // over the edge at one cell.
        const float step = cellSize * 0.013f;
        for (int move = 0; move < 600; ++move) {
            const auto index = static_cast<std::uint32_t>(move % shapes.size());
            WorldShape& shape = shapes[index];
            // Towards the origin and past it, straight or slanting, with a little sideways wander.
            const float toward = shape.center.x > 0 ? -1.0f : 1.0f;
            const float slant = index % 2 ? toward * 0.7f : 0.0f;
            shape.center += Vector3{toward * step, 0, (slant + unit(random) - 0.5f) * step};
            // The update is given only the bounds, so they must follow the centre by hand before
            // it.
            shape.bounds.center = shape.center;
            grid.Update(index, shape.bounds);
            BroadPhaseGrid fresh;
            fresh.SetCellSize(cellSize);
            fresh.Build(shapes);
            for (int ix = -4; ix <= 4; ++ix) {
                for (int iz = -4; iz <= 4; ++iz) {
                    // Centred in its cell and reaching only a tenth of a cell around, so each
                    // probe asks about one cell: with cells of 4, ix = -1 looks at x = -2.
                    const Bounds probe{{(ix + 0.5f) * cellSize, 0, (iz + 0.5f) * cellSize}, {cellSize * 0.1f, 1, cellSize * 0.1f}};
                    // Sets, because the moved grid and the fresh one may list the same shapes in a
                    // different order.
                    std::set<std::uint32_t> kept;
                    std::set<std::uint32_t> placed;
                    grid.ForEachNear(probe, [&](std::uint32_t found) { kept.insert(found); });
                    fresh.ForEachNear(probe, [&](std::uint32_t found) { placed.insert(found); });
                    ASSERT_EQ(kept, placed) << "move " << move << " cell " << ix << "," << iz;
                }
            }
        }
    }
}

// A level of thousands of colliders is torn down and a small one is played: the world's grid is
// sized to the small level, not to the big one.
TEST_F(BroadPhaseTest, AfterABigLevelTheGridIsSizedToTheSmallOne) {
    std::vector<Collider*> food;
    for (int x = 0; x < 60; ++x) {
        for (int z = 0; z < 60; ++z) food.push_back(Sphere("food", {x * 3.0f, 0, z * 3.0f}, 0.5f, true));
    }
    Physics::Simulate();
    const std::size_t bigTable = PhysicsWorld::Instance().grid().BucketCount();
    // Leaves the first 40 spheres, all in the row at x = 0, out of 3600.
    for (std::size_t i = 40; i < food.size(); ++i) GameObject::Destroy(food[i]->gameObject());
    // The objects have to be really gone before the next step, or the grid would still be measured
    // with the big level in it.
    World::Instance().FlushDestroyed();
    Physics::Simulate();
    EXPECT_LT(PhysicsWorld::Instance().grid().BucketCount() * 16, bigTable);
    SphereCollider* head = Sphere("head", {0, 0, 0}, 1.0f);
    Body(head);
    Physics::Simulate();
    // The head reaches 1 unit from the origin and the next sphere along begins at 2.5, so only the
    // one at the origin is touched.
    EXPECT_EQ(Physics::ContactCount(), 1u);
}

// Counts contacts without allocating.
class ContactCounter : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider*) override { ++enters; }
    void OnTriggerStay(Collider*) override { ++stays; }
    void OnTriggerExit(Collider*) override { ++exits; }
    // Running totals that are not reset, so a test interested in one period has to subtract what
    // came before.
    int enters = 0, stays = 0, exits = 0;
protected:
    bool WantsUpdate() const override { return false; }
};

TEST_F(BroadPhaseTest, StepsQueriesAndPoolingAllocateNothingOnceWarm) {
    // A field of food triggers, snake heads sweeping back and forth over it, and food that is
    // switched off and on as if eaten and respawned.
    std::vector<Collider*> food;
    for (int x = 0; x < 20; ++x) {
        for (int z = 0; z < 15; ++z) food.push_back(Sphere("food", {x * 3.0f - 30, 0, z * 3.0f - 22}, 0.5f, true));
    }
    Box("ground", {0, -0.5f, 0}, {200, 1, 200});
    std::vector<Rigidbody*> heads;
    std::vector<ContactCounter*> counters;
    for (int i = 0; i < 20; ++i) {
        SphereCollider* head = Sphere("head", {0, 0, i * 2.0f - 20}, 0.8f);
        heads.push_back(Body(head, {15.0f + i, 0, 0}));
        counters.push_back(head->gameObject()->AddComponent<ContactCounter>());
    }
    std::vector<Collider*> results;
    // Room for more than all 321 colliders in the scene, so this vector cannot grow during the
    // measured run.
    results.reserve(food.size() + 64);
    Collider* buffer[16];
    // The offset lets a second run carry on the step numbering, so the turns of the heads keep
    // their rhythm across both.
    auto run = [&](int steps, int offset) {
        for (int s = 0; s < steps; ++s) {
            const int step = s + offset;
            // Swings of 9 to 21 units either side of x = 0.
            if (step % 60 == 30) {
                for (Rigidbody* head : heads) head->SetVelocity(head->velocity() * -1.0f);
            }
            food[static_cast<std::size_t>(step * 7) % food.size()]->SetEnabled(step % 2 == 0);
            FrameLoop::Step(STEP);
            RaycastHit hit;
            Physics::Raycast({0, 10, 0}, {0.1f, -1, 0.2f}, hit);
            Physics::Raycast({-40, 0, 0}, {1, 0, 0}, 100, Physics::ALL_LAYERS, hit);
            Physics::OverlapSphere(heads[0]->position(), 5, Physics::ALL_LAYERS, results);
            Physics::OverlapSphere(heads[1]->position(), 5, Physics::ALL_LAYERS, std::span<Collider*>(buffer));
        }
    };
    // The warm-up run lets buffers reach the size this scene needs; the measured run repeats the
    // same kind of work.
    run(400, 0);
    int entersBefore = 0;
    for (ContactCounter* counter : counters) entersBefore += counter->enters;

    std::size_t allocations = 0;
    {
        // The scope holds only the run, and the count is read before it closes, so allocations
        // made by the checks below stay out.
        testsupport::AllocationCounter counter;
        run(400, 400);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    int enters = 0, exits = 0, stays = 0;
    for (ContactCounter* counter : counters) {
        enters += counter->enters;
        exits += counter->exits;
        stays += counter->stays;
    }
    // Proves that the measured run had real contact work to do, since an idle world would also
    // allocate nothing.
    EXPECT_GT(enters - entersBefore, 100);
    EXPECT_GT(exits, 100);
    EXPECT_GT(stays, 100);
}

} // namespace
