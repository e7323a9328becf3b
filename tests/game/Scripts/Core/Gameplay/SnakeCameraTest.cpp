/*
 * Checks how far the snake camera pulls back as the snake grows and speeds up. Make builds a head,
 * a snake with a follow camera rig and a main camera, and hands out the snake camera. Grow then
 * announces a scale progress, which picks a distance step, while the speed factor adds an extra
 * distance through a curve. The tests read the result from the snake camera itself or, after
 * stepping the engine, from where the main camera stands relative to the head.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Scripts/Core/Gameplay/Camera/FollowCamera.h"
#include "game/Scripts/Core/Gameplay/Camera/SnakeCamera.h"
#include "game/Scripts/Core/Gameplay/Growth/ILocationGrowthSource.h"
#include "game/support/SnakeCameraTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

#include <cmath>
#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace {

// Constant answers, so the announced scale progress is the only growth input that differs between
// rows.
struct FixedLocation : game::ILocationGrowthSource {
    int BossNutritionScore() const override { return 1000; }
    float LocationProgress() const override { return 0.0f; }
};

// A snake camera whose head movement runs at a set share of its base speed.
class SteadySnakeCamera : public game::SnakeCamera {
public:
    bool hasHead = true;
    float speedFactor = 1.0f;

protected:
    // The factor is written even when there is no head, so the return value alone tells the camera
    // whether to use it. The row without head movement depends on this: it offers a factor of 3
    // and still expects no extra distance.
    bool ReadSpeedFactor(float& factor) const override {
        factor = speedFactor;
        return hasHead;
    }
};

// Steps at 0.3, 0.6 and 0.9 of 22, 26 and 30 units from a default of 18; running at three times
// the base speed adds 6 units, at the base speed nothing.
class SnakeCameraTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Maps the speed factor 1..3 linearly to 0..6 extra units, so a factor of 2 adds 3.
        speedCurve.inRange = {1.0f, 3.0f};
        speedCurve.outRange = {0.0f, 6.0f};
        speedCurve.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    }

    // Builds the whole scene and fills target, follow and mainCamera, so a test has to call it
    // before using any of them. With located set to false the camera is constructed with a null
    // growth source. The curve and the location are passed by address and therefore live in the
    // fixture, not in this method.
    SteadySnakeCamera* Make(std::vector<float> thresholds = {0.3f, 0.6f, 0.9f}, bool located = true) {
        engine::World::ConstructionScope scope;
        target = GameObject::Create("Head");
        target->transform()->SetPosition({5.0f, 0.0f, 3.0f});
        GameObject* snake = GameObject::Create("Snake");
        GameObject* rig = GameObject::Create("FollowCamera", snake->transform());
        rig->AddComponent<game::FollowCameraFraming>();
        follow = rig->AddComponent<game::FollowCamera>();
        follow->follow = target->transform();
        follow->rotation = engine::Quaternion::Euler(PITCH, 0.0f, 0.0f);
        // Set on the follow camera only; the framing test expects to read the same 50 from the
        // main camera.
        follow->fieldOfView = 50.0f;
        auto* camera = snake->AddComponent<SteadySnakeCamera>();
        game::SnakeCameraTestAccess::SetCamera(*camera, follow);
        // Step i gets 22 + 4 * i units, so three thresholds give 22, 26 and 30 and a single one
        // gives 22.
        for (std::size_t i = 0; i < thresholds.size(); ++i) game::SnakeCameraTestAccess::AddSettings(*camera, {thresholds[i], 22.0f + 4.0f * static_cast<float>(i)});
        camera->speedToDistanceCurveValue = &speedCurve;
        camera->Construct(engine::Optional<game::ILocationGrowthSource>{located ? &location : nullptr});
        GameObject* main = GameObject::Create("Main Camera");
        main->SetTag(engine::Camera::MAIN_CAMERA_TAG);
        mainCamera = main->AddComponent<engine::Camera>();
        main->AddComponent<game::CameraBrain>();
        return camera;
    }
    // Announces a growth change with only the scale progress filled in; the other fields keep
    // their defaults.
    static void Grow(game::SnakeCamera* camera, float progress) {
        game::NutritionChangeData data;
        data.scaleProgress = progress;
        camera->TryChangeCameraSettings(data);
    }

    static constexpr float PITCH = 58.0f;
    game::CurvedValue speedCurve;
    FixedLocation location;
    GameObject* target = nullptr;
    game::FollowCamera* follow = nullptr;
    engine::Camera* mainCamera = nullptr;
};

TEST_F(SnakeCameraTest, StartsAtTheDefaultDistance) {
    game::SnakeCamera* camera = Make();
    // Before the first announcement no step is chosen, which index -1 stands for, and the default
    // of 18 applies.
    EXPECT_EQ(camera->Framing()->cameraDistance, 18.0f);
    EXPECT_EQ(camera->CurrentSettingsIndex(), -1);
}

struct FramingCase {
    const char* name;
    float scaleProgress;
    float speedFactor; // speed over the base speed
    bool hasHead;
    float distance;
};

class FramingTest : public SnakeCameraTest, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(FramingTest, SettlesAtTheStepDistancePlusTheSpeedExtraAndFramesTheHead) {
    const FramingCase& c = GetParam();
    SteadySnakeCamera* camera = Make();
    camera->hasHead = c.hasHead;
    camera->speedFactor = c.speedFactor;
    Grow(camera, c.scaleProgress);
    Step(900); // 14 s: both smoothings have settled
    EXPECT_NEAR(camera->CurrentCameraDistance(), c.distance, 0.01f);
    // The main camera stands that far back along the view: its height above the head follows.
    const Vector3 offset = mainCamera->transform()->position() - target->transform()->position();
    // The follow camera looks straight at the head, so the offset length is the camera distance
    // itself, and a pitch of 58 degrees splits it into height and depth. At 18 units the height is
    // about 15.3. Without yaw there is no sideways part, and the camera stays on the negative z
    // side.
    EXPECT_NEAR(offset.Magnitude(), c.distance, 0.01f);
    EXPECT_NEAR(offset.y, c.distance * std::sin(PITCH * 3.14159265f / 180.0f), 0.01f);
    EXPECT_NEAR(offset.x, 0.0f, 1e-3f);
    EXPECT_LT(offset.z, 0.0f);
    EXPECT_EQ(mainCamera->fieldOfView(), 50.0f);
}

// Step and extra add up: progress 0.95 passes the third threshold for 30, and a factor of 2 adds
// 3, giving 33. Progress 0.1 passes none, so a factor of 3 gives 18 + 6 = 24.
INSTANTIATE_TEST_SUITE_P(Sizes, FramingTest,
                         ::testing::Values(FramingCase{"small_at_base_speed", 0.0f, 1.0f, true, 18.0f},
                                           FramingCase{"past_the_second_step", 0.65f, 1.0f, true, 26.0f},
                                           FramingCase{"largest_at_double_speed", 0.95f, 2.0f, true, 33.0f},
                                           FramingCase{"small_at_triple_speed", 0.1f, 3.0f, true, 24.0f},
                                           FramingCase{"no_head_movement_no_speed_extra", 0.65f, 3.0f, false, 26.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SnakeCameraTest, TheDistanceApproachesItsTargetAtTheSmoothingRate) {
    SteadySnakeCamera* camera = Make();
    camera->speedFactor = 1.0f;
    Grow(camera, 0.95f); // target 30, plus the speed extra that starts at 1 and fades
    engine::Engine::Step(0.05f);
    // One step of 0.05 s at a rate of 10 covers half the way from 18 to about 31.
    EXPECT_NEAR(camera->CurrentCameraDistance(), 18.0f + 0.5f * (30.0f + 0.95f - 18.0f), 0.05f);
}

struct StepCase {
    const char* name;
    std::vector<float> thresholds;
    std::vector<float> progress; // successive announcements
    std::vector<int> index;      // the step after each
    std::vector<bool> atMax;
};

class StepChoiceTest : public SnakeCameraTest, public ::testing::WithParamInterface<StepCase> {};

// The announcements of a row share one camera, so each expectation depends on those before it.
// That is how the shrinking row shows that progress 0.1 after 0.65 leaves step 1 in place.
TEST_P(StepChoiceTest, TheStepOnlyEverRises) {
    const StepCase& c = GetParam();
    game::SnakeCamera* camera = Make(c.thresholds);
    for (std::size_t i = 0; i < c.progress.size(); ++i) {
        SCOPED_TRACE(i);
        Grow(camera, c.progress[i]);
        EXPECT_EQ(camera->CurrentSettingsIndex(), c.index[i]);
        EXPECT_EQ(camera->IsCameraDistanceAtMax(), c.atMax[i]);
    }
}

// The flag is expected exactly when the index is the number of steps minus two: index 1 of three
// steps, or -1, still the default, when there is one step. On the last step it is false again.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, StepChoiceTest,
    ::testing::Values(StepCase{"one_at_a_time", {0.3f, 0.6f, 0.9f}, {0.0f, 0.65f, 0.95f}, {-1, 1, 2}, {false, true, false}},
                      StepCase{"a_jump_skips_the_next_to_last", {0.3f, 0.6f, 0.9f}, {0.5f, 0.95f}, {0, 2}, {false, false}},
                      StepCase{"a_shrinking_snake_keeps_its_step", {0.3f, 0.6f, 0.9f}, {0.65f, 0.1f, 0.0f}, {1, 1, 1}, {true, true, true}},
                      StepCase{"a_single_step", {0.4f}, {0.0f, 0.5f}, {-1, 0}, {true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SnakeCameraTest, WithoutALocationTheStepNeverChanges) {
    game::SnakeCamera* camera = Make({0.3f, 0.6f, 0.9f}, false);
    Grow(camera, 0.95f);
    EXPECT_EQ(camera->CurrentSettingsIndex(), -1);
}

TEST_F(SnakeCameraTest, ProgressIsHowFarTheCameraHasPulledBackTowardsTheLastStep) {
    SteadySnakeCamera* camera = Make();
    // Progress runs from the default 18 to the last step at 30, so 24 gives 6 / 12 = 0.5. A
    // distance of 40 lies beyond the last step and is held at 1.
    camera->Framing()->cameraDistance = 24.0f;
    EXPECT_FLOAT_EQ(camera->CameraDistanceProgress(), 0.5f);
    camera->Framing()->cameraDistance = 40.0f;
    EXPECT_FLOAT_EQ(camera->CameraDistanceProgress(), 1.0f);
    // Now the range is 30 - 30 = 0, and the result has to be 0 instead of a division by zero.
    camera->defaultCameraDistance = 30.0f; // the default is the last step: no progress to make
    EXPECT_FLOAT_EQ(camera->CameraDistanceProgress(), 0.0f);
}

} // namespace
