/*
 * Checks how a snake's body trails its head and how it shrinks and grows. The path tests drive the
 * movement code directly: they place a bare head transform, let the movement record a sample, and
 * compare the parts with positions worked out by hand along that path. The yaw tests cover the
 * blending of two turns by itself. The controller tests use spawned snakes instead, and follow
 * bites and growth through the part list and the events raised. In that list the head comes first
 * and the tail last.
 */
#include "SnakeFixture.h"

#include "game/Scripts/Core/Gameplay/Body/SnakeBodyMovement.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeTemplates.h"

#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using engine::Vector3;
using game::PlayerType;
using game::SnakeBodyMovement;
using game::SnakeBodyPart;
using game::SnakeController;

namespace {

// A body of unit-length parts and a head transform moved by hand.
class BodyPathTest : public testsupport::EngineFixture {
protected:
    // The first part hangs under the head transform and moves with it, while the others are placed
    // by the movement. Parts are appended, so a second call on the same fixture needs an emptied
    // body first.
    void Build(int parts, PlayerType type = PlayerType::Bot) {
        head = engine::GameObject::Create("Head")->transform();
        for (int i = 0; i < parts; ++i) {
            engine::GameObject* object = engine::GameObject::Create("Part", i == 0 ? head : nullptr);
            auto* part = object->AddComponent<SnakeBodyPart>();
            game::SnakeTemplates::BuildPartVisual(object, part, nullptr);
            body.push_back(part);
        }
        movement.Initialize(head, type, 1.0f);
    }
    // The head's pose is set before Move, because Move takes the head as it stands and lays the
    // body out behind it.
    void MoveHead(Vector3 to, float yaw) {
        head->SetPosition(to);
        head->SetRotation(engine::Quaternion::AngleAxis(yaw, Vector3::up()));
        movement.Move(body, 0.016f);
    }
    static void ExpectAt(const SnakeBodyPart* part, Vector3 expected) {
        const Vector3 p = part->transform()->position();
        EXPECT_NEAR(p.x, expected.x, 1e-4f);
        EXPECT_NEAR(p.y, expected.y, 1e-4f);
        EXPECT_NEAR(p.z, expected.z, 1e-4f);
    }

    engine::Transform* head = nullptr;
    std::vector<SnakeBodyPart*> body;
    SnakeBodyMovement movement;
};

// The tail of a two-part body lies 0.3 behind the head, measured along the path and not in a
// straight line. With the head 2.0 along the first leg and 0.3 along the second, 2.3 in all, the
// tail's target is 2.0, which is the corner itself.
TEST_F(BodyPathTest, AFreshTailStartsStraightBehindTheHeadThenFollowsTheRecordedPath) {
    Build(2);
    MoveHead({0, 0, 0}, 0.0f);
    ExpectAt(body[1], {0, 0, -1}); // a made-up sample one part length behind
    for (int step = 1; step <= 4; ++step) MoveHead({0, 0, 0.5f * static_cast<float>(step)}, 0.0f);
    ExpectAt(body[1], {0, 0, 1.7f}); // 0.3 behind along the path
    // A corner at (0, 0, 2): the tail passes exactly through it and then along the new leg.
    MoveHead({0.3f, 0, 2.0f}, 90.0f);
    ExpectAt(body[1], {0.0f, 0, 2.0f}); // target 2.0: the corner sample
    MoveHead({1.0f, 0, 2.0f}, 90.0f);
    ExpectAt(body[1], {0.7f, 0, 2.0f}); // target 2.7
    // The samples on both sides of 2.7, at 2.3 and 3.0, were taken with the head at 90 degrees, so
    // the tail has that yaw too.
    EXPECT_NEAR(body[1]->transform()->eulerAngles().y, 90.0f, 0.01f);
}

TEST_F(BodyPathTest, AStillHeadAddsNoSamples) {
    Build(3);
    for (int step = 1; step <= 10; ++step) MoveHead({0, 0, 0.2f * static_cast<float>(step)}, 0.0f);
    const std::size_t samples = movement.SampleCount();
    const Vector3 tail = body.back()->transform()->position();
    // The same pose is given 500 times. If a standing head were sampled, the count would climb and
    // the tail could creep.
    for (int frame = 0; frame < 500; ++frame) MoveHead({0, 0, 2.0f}, 0.0f);
    EXPECT_EQ(movement.SampleCount(), samples);
    ExpectAt(body.back(), tail);
}

TEST_F(BodyPathTest, APartNearASampleSnapsToIt) {
    Build(2);
    MoveHead({0, 0, 0}, 0.0f);
    MoveHead({0, 0, 1.0f}, 0.0f);  // samples at 0 and 1
    MoveHead({0, 0, 1.33f}, 0.0f); // tail target 1.03: a tenth of the way from 1 to 1.33, so it snaps to 1
    ExpectAt(body[1], {0, 0, 1.0f});
    MoveHead({0, 0, 2.0f}, 0.0f); // target 1.7: more than a fifth of the way from 1.33 to 2
    ExpectAt(body[1], {0, 0, 1.7f});
}

// A head that slows down and speeds up leaves samples unevenly spaced: every part of a long body
// still lies where the straight path puts it, at the older sample when it is within a fifth of
// the way to the next one, and turned along the path.
TEST_F(BodyPathTest, EveryPartOfALongBodyFindsItsPlaceOnAnUnevenPath) {
    Build(12);
    std::vector<float> sampled;
    float z = 0.0f;
    const struct {
        int frames;
        float step;
    } legs[] = {{40, 0.05f}, {15, 0.45f}, {30, 0.02f}, {20, 0.3f}, {25, 0.11f}};
    for (const auto& leg : legs) {
        for (int frame = 0; frame < leg.frames; ++frame) {
            z += leg.step;
            sampled.push_back(z);
            MoveHead({0, 0, z}, 0.0f);
        }
    }
    // The first part behind the head is 0.3 back and the others follow 1.0 apart. The legs add up
    // to 18.1, so the targets run from 17.8 down to 7.8 for the last part.
    float target = z - 0.3f;
    for (std::size_t i = 1; i < body.size(); ++i, target -= 1.0f) {
        // Finds the first sample beyond the target; the one before it is the older neighbour. The
        // assertion guards both ends, since the code below reads both neighbours. For example,
        // 17.8 is 0.27 of the way from 17.77 to 17.88 and is interpolated, while 16.8 is 0.18 of
        // the way from 16.78 to 16.89 and snaps to 16.78.
        const auto next = std::upper_bound(sampled.begin(), sampled.end(), target);
        ASSERT_TRUE(next != sampled.begin() && next != sampled.end()) << i;
        const float older = *(next - 1);
        const float share = (target - older) / (*next - older);
        ExpectAt(body[i], {0, 0, share < SnakeBodyMovement::SNAP_SHARE ? older : target});
        EXPECT_NEAR(body[i]->transform()->eulerAngles().y, 0.0f, 0.01f) << i;
    }
}

TEST_F(BodyPathTest, ThePathIsPrunedToTheBodyLengthPlusTheSpare) {
    for (PlayerType type : {PlayerType::Bot, PlayerType::LocalPlayer}) {
        // Build appends, so without this the second pass would run with eight parts. The movement
        // object is reused and has to start over in Initialize.
        body.clear();
        Build(4, type);
        for (int step = 1; step <= 400; ++step) MoveHead({0, 0, 0.1f * static_cast<float>(step)}, 0.0f);
        // The oldest sample must still cover the body, but may exceed that limit by less than one
        // step of 0.1. At a moved distance of 40 it lies between 36 and 36.1 for a bot, and
        // between 31 and 31.1 for the local player, whose spare is 5.
        const float oldest = movement.Sample(0).movedDistance;
        const float keep = movement.MovedDistance() - 4.0f - (type == PlayerType::Bot ? 0.0f : 5.0f);
        EXPECT_GE(oldest, keep - 1e-3f) << EnumName(type);
        EXPECT_LT(oldest, keep + 0.1f + 1e-3f) << EnumName(type);
    }
}

struct YawCase {
    float a;
    float b;
    float t;
    float expected;
};

class YawBlendTest : public ::testing::TestWithParam<YawCase> {};

TEST_P(YawBlendTest, BlendsTheShorterWayRound) {
    const YawCase& c = GetParam();
    const auto turn = [](float yaw) { return engine::Quaternion::AngleAxis(yaw, Vector3::up()); };
    const engine::Quaternion blend = SnakeBodyMovement::BlendTurns(turn(c.a), turn(c.b), c.t);
    EXPECT_NEAR(blend.x * blend.x + blend.y * blend.y + blend.z * blend.z + blend.w * blend.w, 1.0f, 1e-5f) << "a rotation";
    const Vector3 forward = blend * Vector3::forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-6f) << "about the vertical axis only";
    const float yaw = blend.EulerAngles().y;
    // Wraps the difference into -180 to 180, so that 359.99 against an expected 0 counts as -0.01.
    // The added 720 keeps the argument of fmod positive, because fmod keeps the sign of its input.
    const float difference = std::fmod(yaw - c.expected + 720.0f + 180.0f, 360.0f) - 180.0f;
    EXPECT_NEAR(difference, 0.0f, 0.05f) << yaw;
}

// From 350 to 10 the short way is 20 degrees through zero, so a quarter of it gives 355. Averaging
// the plain numbers would give 180 at the halfway point.
INSTANTIATE_TEST_SUITE_P(Yaws, YawBlendTest,
                         ::testing::Values(YawCase{350, 10, 0.5f, 0}, YawCase{350, 10, 0.25f, 355}, YawCase{350, 10, 0.75f, 5},
                                           YawCase{10, 350, 0.5f, 0}, YawCase{90, 180, 0.5f, 135}, YawCase{0, 0, 0.3f, 0},
                                           YawCase{350, 10, 1.0f, 10}));

// Bites and growth on real snakes.
class BodyControllerTest : public snaketest::SnakeFixture {
protected:
    // A spawned snake already has a head and a tail, hence the two parts taken off; parts must be
    // at least 2.
    SnakeController* SnakeOf(int parts, int extraRemoved = 1) {
        SnakeController* snake = Spawn(PlayerType::Bot);
        snake->BodyController()->settings.addPartsToRemoveCount = extraRemoved;
        snake->BodyController()->SpawnBodyParts(parts - 2);
        return snake;
    }
};

struct BiteCase {
    const char* name;
    int parts;
    int extra;
    int bitten; // index, -1 for the tail
    int left;
    bool dies;
};

class BiteTest : public BodyControllerTest, public ::testing::WithParamInterface<BiteCase> {};

// Removal starts at the bitten index less the extra count and runs up to the part before the tail.
// With eight parts, index 3 and one extra, indices 2 to 6 go and three parts stay. If the start
// reaches index 0, the head is taken and the whole snake dies.
TEST_P(BiteTest, ABiteRemovesFromJustAheadOfTheTail) {
    const BiteCase& c = GetParam();
    SnakeController* snake = SnakeOf(c.parts, c.extra);
    // Copied, because the bite changes the snake's own list and the old order is needed for the
    // comparisons below.
    std::vector<SnakeBodyPart*> before = snake->BodyParts();
    const int index = c.bitten < 0 ? c.parts - 1 : c.bitten;
    int eaten = 0;
    int died = 0;
    snake->BodyController()->OnBodyPartEaten.Subscribe([&](SnakeBodyPart*) { ++eaten; });
    snake->BodyController()->OnSnakeDied.Subscribe([&](const game::SnakeHitEventData&) { ++died; });
    snake->BodyController()->HandleOnBodyPartEaten({nullptr, snake, before[static_cast<std::size_t>(index)]});
    EXPECT_EQ(static_cast<int>(snake->BodyParts().size()), c.left) << c.name;
    EXPECT_EQ(died, c.dies ? 1 : 0) << c.name;
    EXPECT_EQ(eaten, c.dies ? c.parts - 1 : c.parts - c.left) << c.name; // the tail taken with the head raises nothing
    if (!c.dies && c.left > 0) {
        EXPECT_EQ(snake->BodyParts().front(), before.front());
        EXPECT_EQ(snake->BodyParts().back(), before.back());
    }
}

INSTANTIATE_TEST_SUITE_P(Bites, BiteTest,
                         ::testing::Values(BiteCase{"tail takes the last middle part", 8, 1, -1, 7, false},
                                           BiteCase{"right behind the head kills", 8, 1, 1, 0, true},
                                           BiteCase{"fourth of eight takes five", 8, 1, 3, 3, false},
                                           BiteCase{"no extra: a middle part and those behind", 8, 0, 3, 4, false},
                                           BiteCase{"no extra: the tail takes nothing", 8, 0, -1, 8, false},
                                           BiteCase{"an eaten head takes everything", 8, 0, 0, 0, true}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // Test names may hold only letters, digits and underscores, so spaces
                             // and colons are replaced. The cast matters because isalnum is
                             // undefined for negative char values.
                             for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST_F(BodyControllerTest, TheFourthOfEightKeepsTheHeadThePartBehindItAndTheTail) {
    SnakeController* snake = SnakeOf(8);
    const std::vector<SnakeBodyPart*> before = snake->BodyParts();
    snake->BodyController()->HandleOnBodyPartEaten({nullptr, snake, before[3]});
    EXPECT_EQ(snake->BodyParts(), (std::vector<SnakeBodyPart*>{before[0], before[1], before[7]}));
    // A part no longer in the body changes nothing.
    snake->BodyController()->HandleOnBodyPartEaten({nullptr, snake, before[4]});
    EXPECT_EQ(snake->BodyParts().size(), 3u);
}

// The limit is tested before a batch and not for its parts one by one: 49 parts take all ten and
// end at 59, while 50 parts take none and raise no event. The counter is attached after SnakeOf,
// so the growth done there is not counted.
TEST_F(BodyControllerTest, GrowthIsCheckedOnceAgainstTheClampAndGoesBeforeTheTail) {
    SnakeController* snake = SnakeOf(49);
    int batches = 0;
    snake->BodyController()->OnSnakeBodyPartAdded.Subscribe([&](int) { ++batches; });
    SnakeBodyPart* tail = snake->BodyParts().back();
    snake->BodyController()->SpawnBodyParts(10);
    EXPECT_EQ(snake->BodyParts().size(), 59u);
    EXPECT_EQ(snake->BodyParts().back(), tail);
    EXPECT_EQ(batches, 1);
    SnakeController* full = SnakeOf(50);
    full->BodyController()->OnSnakeBodyPartAdded.Subscribe([&](int) { ++batches; });
    full->BodyController()->SpawnBodyParts(3);
    EXPECT_EQ(full->BodyParts().size(), 50u);
    EXPECT_EQ(batches, 1);
}

TEST_F(BodyControllerTest, NewPartsGrowInOneAfterAnother) {
    SnakeController* snake = SnakeOf(2);
    snake->BodyController()->SpawnBodyParts(2);
    // Index 0 is the head and 3 the tail, so 1 and 2 are the new parts in the order they start to
    // grow.
    const auto& parts = snake->BodyParts();
    ASSERT_EQ(parts.size(), 4u);
    for (int frame = 0; frame < 10; ++frame) Step(); // 0.16 s: the first has started, the second waits 0.1 s
    EXPECT_GT(parts[1]->Scale(), parts[2]->Scale());
    for (int frame = 0; frame < 60; ++frame) Step();
    EXPECT_FALSE(parts[1]->IsGrowingIn());
    EXPECT_FALSE(parts[2]->IsGrowingIn());
}

} // namespace
