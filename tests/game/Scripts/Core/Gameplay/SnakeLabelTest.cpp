/*
 * Checks the label that floats with a snake: level text, nickname, growth pulse, danger tint and
 * tilt. Most tests take the label from a spawned bot and either hand it a made-up nutrition change
 * or let the snake cause one. The text and colour are then read through the test access class,
 * while pulses are recognised by a change of the label's last scale time.
 */
#include "SnakeFixture.h"
#include "game/support/SnakeUITestAccess.h"

#include "game/Scripts/Core/Gameplay/UI/SnakeUI.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TweenAnimationComponent.h"

using game::PlayerType;
using game::SnakeController;

namespace {

class SnakeLabelTest : public snaketest::SnakeFixture {
protected:
    // Fills in only the total score, the one value these label tests vary.
    static game::NutritionChangeData Total(float score) {
        game::NutritionChangeData data;
        data.nutritionScore = score;
        return data;
    }
};

struct LevelCase {
    float total;
    const char* text;
};

class LevelTextTest : public SnakeLabelTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelTextTest, ShowsTheTotalScoreRoundedWithHalvesAwayFromZero) {
    SnakeController* snake = Spawn(PlayerType::Bot);
    game::SnakeUI* label = snake->GetSnakeUI();
    ASSERT_NE(label, nullptr);
    label->OnNutritionChanged(Total(GetParam().total));
    EXPECT_EQ(game::SnakeUITestAccess::NutritionText(*label)->text(), GetParam().text);
}

// Halves go up here, so 2.5 shows 3, whereas rounding to even would show 2. 99.49 stays at 99
// because it is rounded once, not first to 99.5.
INSTANTIATE_TEST_SUITE_P(Scores, LevelTextTest,
                         ::testing::Values(LevelCase{12.4f, "Lv12"}, LevelCase{12.5f, "Lv13"}, LevelCase{0.5f, "Lv1"},
                                           LevelCase{2.5f, "Lv3"}, LevelCase{99.49f, "Lv99"}));

TEST_F(SnakeLabelTest, TheSnakesOwnGrowthWritesTheLevelAndItsNicknameIsShown) {
    SnakeController* snake = Spawn(PlayerType::Bot, {}, 0.0f, 5);
    EXPECT_EQ(game::SnakeUITestAccess::NicknameText(*snake->GetSnakeUI())->text(), "Bot");
    snake->Feed(7.0f, true);
    // The expected text is built from the snake's own total, initial score included, with the same
    // rounding as in the level cases.
    EXPECT_EQ(game::SnakeUITestAccess::NutritionText(*snake->GetSnakeUI())->text(), "Lv" + std::to_string(static_cast<int>(std::lround(snake->GetNutritionScore(true)))));
    game::SnakeUI* label = snake->GetSnakeUI();
    // With the text switched off a change must not be written, so the label keeps its old level
    // instead of showing 50.
    label->enableNutritionText = false;
    label->OnNutritionChanged(Total(50.0f));
    EXPECT_NE(game::SnakeUITestAccess::NutritionText(*label)->text(), "Lv50");
}

TEST_F(SnakeLabelTest, TenChangesWithinATenthOfASecondPulseOnce) {
    SnakeController* snake = Spawn(PlayerType::Bot);
    game::SnakeUI* label = snake->GetSnakeUI();
    Step(20); // past the first pulse spacing
    std::vector<float> pulses;
    float last = label->LastScaleTime();
    for (int i = 0; i < 10; ++i) {
        label->OnNutritionChanged(Total(static_cast<float>(10 + i)));
        EXPECT_EQ(game::SnakeUITestAccess::NutritionText(*label)->text(), "Lv" + std::to_string(10 + i)) << "the text changes every time";
        // A new scale time means that a pulse began during this call. The text, in contrast, must
        // follow each change.
        if (label->LastScaleTime() != last) pulses.push_back(label->LastScaleTime());
        last = label->LastScaleTime();
        engine::Engine::Step(0.01f);
    }
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_TRUE(label->scalingAnimation->IsPlaying());
    // The loop has taken 0.1 s, so this step puts the next change about 0.25 s after the first
    // one, beyond the spacing.
    engine::Engine::Step(0.15f); // more than 0.2 s after the pulse
    label->OnNutritionChanged(Total(30.0f));
    EXPECT_GT(label->LastScaleTime(), pulses.front());
}

TEST_F(SnakeLabelTest, TheDangerColourTintsBothTextsAndWhiteClearsIt) {
    SnakeController* snake = Spawn(PlayerType::Bot);
    game::SnakeUI* label = snake->GetSnakeUI();
    snake->SetDangerColor(true);
    EXPECT_EQ(game::SnakeUITestAccess::NutritionText(*label)->color(), label->dangerColor);
    EXPECT_EQ(game::SnakeUITestAccess::NicknameText(*label)->color(), label->dangerColor);
    snake->SetDangerColor(false);
    EXPECT_EQ(game::SnakeUITestAccess::NutritionText(*label)->color(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(game::SnakeUITestAccess::NicknameText(*label)->color(), engine::Color(1, 1, 1, 1));
}

TEST_F(SnakeLabelTest, TheLabelKeepsItsTiltWhileTheSnakeTurnsOnceThereIsACamera) {
    // A yaw of 90 degrees matters: a label that merely turned along with its snake would miss the
    // expected rotation.
    SnakeController* snake = Spawn(PlayerType::Bot, {}, 90.0f);
    game::SnakeUI* label = snake->GetSnakeUI();
    Step(2);
    const engine::Quaternion expected = engine::Quaternion::Euler(game::SnakeUI::LabelEuler());
    // Checked before the camera exists, which proves that the match at the end comes from the
    // label reacting to the camera and not from its starting pose.
    EXPECT_FALSE(engine::Quaternion::Angle(game::SnakeUITestAccess::UiObject(*label)->rotation(), expected) < 0.5f) << "no camera: nothing to face";
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
    cameraObject->AddComponent<engine::Camera>();
    Step(30);
    EXPECT_LT(engine::Quaternion::Angle(game::SnakeUITestAccess::UiObject(*label)->rotation(), expected), 0.5f);
}

} // namespace
