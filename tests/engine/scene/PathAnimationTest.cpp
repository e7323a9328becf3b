/*
 * Checks movement along a closed path of waypoints: looking up points by distance, then playing
 * and pausing over stepped frames. The walker is built in a construction scope and driven by
 * FrameLoop::Step, so the time that passes is exact.
 */
#include "engine/scene/PathAnimation.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

class PathAnimationTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::World::Reset();
        engine::Time::Reset();
    }
};

// A 4 x 2 rectangle: 12 units around.
engine::PathAnimation* MakeWalker(float speed, float start, bool playOnAwake) {
    engine::PathAnimation* walker = nullptr;
    {
        // The scope holds back waking until the fields are set; otherwise playOnAwake and
        // startDistance would be filled in too late for it.
        engine::World::ConstructionScope scope;
        walker = engine::GameObject::Create("Walker")->AddComponent<engine::PathAnimation>();
        walker->waypoints = {{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {0, 0, 2}};
        walker->speed = speed;
        walker->startDistance = start;
        walker->playOnAwake = playOnAwake;
    }
    return walker;
}

TEST_F(PathAnimationTest, PointsAlongTheClosedPathWrapAround) {
    engine::PathAnimation* walker = MakeWalker(1.0f, 0.0f, false);
    EXPECT_FLOAT_EQ(walker->PathLength(), 12.0f);
    struct Case {
        float distance;
        engine::Vector3 expected;
    };
    // Distance 8 is 4 + 2 for two sides, then 2 back along the third: (2, 0, 2). Beyond the ends,
    // 13 wraps to 1 and -1 to 11.
    const Case cases[] = {{0.0f, {0, 0, 0}}, {3.0f, {3, 0, 0}}, {5.0f, {4, 0, 1}}, {8.0f, {2, 0, 2}}, {11.0f, {0, 0, 1}},
                          {13.0f, {1, 0, 0}}, {-1.0f, {0, 0, 1}}};
    for (const Case& c : cases) {
        const engine::Vector3 point = walker->PointAt(c.distance);
        EXPECT_NEAR(point.x, c.expected.x, 1e-4f) << c.distance;
        EXPECT_NEAR(point.z, c.expected.z, 1e-4f) << c.distance;
    }
}

TEST_F(PathAnimationTest, PlayingMovesAtItsSpeedAndPauseKeepsThePlace) {
    engine::PathAnimation* walker = MakeWalker(2.0f, 3.0f, false);
    engine::FrameLoop::Step(0.25f);
    EXPECT_NEAR(walker->transform()->localPosition().x, 3.0f, 1e-4f); // paused until played
    walker->Play();
    // Four steps of 0.25 at speed 2 add 2 to the start at 3. Distance 5 is one unit up the second
    // side, hence z 1.
    for (int i = 0; i < 4; ++i) engine::FrameLoop::Step(0.25f);
    EXPECT_NEAR(walker->Distance(), 5.0f, 1e-3f);
    EXPECT_NEAR(walker->transform()->localPosition().z, 1.0f, 1e-3f);
    walker->Pause();
    for (int i = 0; i < 4; ++i) engine::FrameLoop::Step(0.25f);
    EXPECT_NEAR(walker->Distance(), 5.0f, 1e-3f);
}

} // namespace
