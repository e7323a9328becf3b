/*
 * Checks how a world-space health bar follows damage: it fades in, moves its fill, waits, and
 * fades out again, with special handling for death, permanent visibility and camera distance.
 * Tests hit the health component and read the bar, so the binder between the two is exercised as
 * well. Time moves only through fixed steps, which lets each check be placed just before or after
 * an expected change. The camera helper's cache is reset on both sides of a test so that no camera
 * is carried over to the next.
 */
#include "game/support/CameraHelperTestAccess.h"
#include "game/support/EngineFixture.h"

#include "game/Components/Combat/Health/HealthComponent.h"
#include "game/Components/Combat/Health/UI/BindHealthBar.h"
#include "game/Components/Combat/Health/UI/HealthBarUI.h"
#include "game/Components/Helpers/CameraHelper.h"

#include "engine/support/TestFolders.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

namespace {

using game::Combat::BindHealthBar;
using game::Combat::DamageData;
using game::Combat::HealthBarUI;
using game::Combat::HealthComponent;

// A health with a world-space bar bound to it; steps of 0.02 s.
class HealthBarTest : public testsupport::EngineFixture {
protected:
    static constexpr float DT = 0.02f;

    void SetUp() override {
        EngineFixture::SetUp();
        game::CameraHelperTestAccess::ResetCache();
        // The scope stays open to the end of SetUp, so the bar has its slider, fill image and
        // gradient before it wakes. Setting them after waking could leave the bar's first state
        // unapplied.
        engine::World::ConstructionScope scope;
        engine::GameObject* camera = engine::GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        root = engine::GameObject::Create("Enemy");
        health = root->AddComponent<HealthComponent>();
        // The bar is a child of the health's object, so moving root also moves the bar.
        engine::GameObject* barObject = engine::GameObject::CreateWith<engine::RectTransform>("Bar", root->transform());
        barObject->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        barObject->AddComponent<engine::CanvasGroup>();
        slider = barObject->AddComponent<engine::Slider>();
        engine::GameObject* fillObject = engine::GameObject::CreateWith<engine::RectTransform>("Fill", barObject->transform());
        fill = fillObject->AddComponent<engine::Image>();
        bar = barObject->AddComponent<HealthBarUI>();
        bar->healthSlider = slider;
        bar->fillImage = fill;
        bar->healthGradient = engine::Gradient::TwoColors(engine::Color::red(), engine::Color::green());
        binder = barObject->AddComponent<BindHealthBar>();
    }

    void TearDown() override {
        game::CameraHelperTestAccess::ResetCache();
        EngineFixture::TearDown();
    }

    static void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame. Without it, a quotient such as 0.3 / 0.02 that
        // lands just under 15 would be cut to 14 and shift the timings.
        const int frames = static_cast<int>(seconds / DT + 0.5f);
        for (int i = 0; i < frames; ++i) engine::Engine::Step(DT);
    }

    void Hit(float amount) {
        DamageData hit(amount);
        health->TakeDamage(hit);
    }

    engine::GameObject* root = nullptr;
    HealthComponent* health = nullptr;
    engine::Slider* slider = nullptr;
    engine::Image* fill = nullptr;
    HealthBarUI* bar = nullptr;
    BindHealthBar* binder = nullptr;
};

TEST_F(HealthBarTest, StartsHiddenAndFull) {
    Run(0.1f);
    EXPECT_FLOAT_EQ(bar->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(fill->color(), engine::Color::green());
}

// Counted from the hit, the checks fall at 0.3, 0.6, 2.9 and 3.6 s. The last one comes just after
// the wait of 3 s and the fade of 0.5 s have both ended.
TEST_F(HealthBarTest, DamageShowsFillsAndHidesAfterTheQuietDelay) {
    Run(0.1f);
    Hit(30.0f);
    Run(0.3f); // past the fade-in
    EXPECT_FLOAT_EQ(bar->Alpha(), 1.0f);
    Run(0.3f); // past the fill
    EXPECT_NEAR(slider->value(), 0.7f, 1e-4f);
    // The colour must match the gradient at the same fraction as the slider: a hit of 30 leaves
    // 0.7.
    const engine::Color expected = engine::Color::Lerp(engine::Color::red(), engine::Color::green(), 0.7f);
    EXPECT_NEAR(fill->color().r, expected.r, 1e-3f);
    EXPECT_NEAR(fill->color().g, expected.g, 1e-3f);
    Run(2.3f); // 2.9 s after the hit
    EXPECT_FLOAT_EQ(bar->Alpha(), 1.0f);
    Run(0.7f); // hidden 3 s after the hit, faded over 0.5 s
    EXPECT_FLOAT_EQ(bar->Alpha(), 0.0f);
}

TEST_F(HealthBarTest, EveryHitRestartsTheHideTimer) {
    Hit(10.0f);
    Run(2.0f);
    Hit(10.0f);
    Run(2.0f); // 4 s after the first hit, 2 s after the second
    EXPECT_FLOAT_EQ(bar->Alpha(), 1.0f);
    EXPECT_TRUE(bar->IsHideTimerRunning());
    // This reaches 3.6 s after the second hit, past its own 3 s wait and 0.5 s fade.
    Run(1.6f);
    EXPECT_FLOAT_EQ(bar->Alpha(), 0.0f);
}

// The second hit comes about 0.1 s into a fade of 0.5 s. If the old fade kept running beside the
// new fade-in, it could still pull the bar down to zero.
TEST_F(HealthBarTest, AHitDuringTheFadeOutBringsTheBarBackToStay) {
    Hit(10.0f);
    Run(3.1f); // the fade-out has begun
    EXPECT_LT(bar->Alpha(), 1.0f);
    Hit(10.0f);
    Run(0.6f); // the old fade-out would have ended by now
    EXPECT_FLOAT_EQ(bar->Alpha(), 1.0f);
}

TEST_F(HealthBarTest, HealingAndMaximumChangesDoNotMoveTheBar) {
    Hit(0.0f);
    // A new maximum is reported to listeners even though no health is lost, so the bar has to tell
    // such a change from damage.
    health->SetMaxHealth(200.0f);
    health->Heal(10.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(bar->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

// A firstHit of zero means that no opening hit is made. The shown flag describes the bar 0.3 s
// after the kill, not its final state, which is hidden in both rows.
struct KillCase {
    const char* name;
    float firstHit;
    bool shown;
};

class HealthBarKillTable : public HealthBarTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(HealthBarKillTable, AOneShotKillFromFullHealthLeavesTheBarHidden) {
    const KillCase& c = GetParam();
    if (c.firstHit > 0.0f) {
        Hit(c.firstHit);
        Run(0.1f);
    }
    Hit(1000.0f);
    Run(0.3f);
    // Death hides the bar again; in between it showed only for a kill from partial health.
    EXPECT_EQ(bar->Alpha() > 0.0f, c.shown);
    // Only 1.3 s have passed since the kill, well short of the usual 3 s wait, so the bar must
    // have been hidden by the death and not by the timer.
    Run(1.0f);
    EXPECT_FLOAT_EQ(bar->Alpha(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Kills, HealthBarKillTable,
                         ::testing::Values(KillCase{"FromFull", 0.0f, false}, KillCase{"FromPartial", 10.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HealthBarTest, AlwaysVisibleNeverHides) {
    HealthBarUI* always = nullptr;
    {
        // The flag has to be set before the bar wakes, since the first check expects full alpha
        // without a step or a hit. This bar shares root's health with the fixture's bar and has no
        // slider or fill image assigned.
        engine::World::ConstructionScope scope;
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Always", root->transform());
        object->AddComponent<engine::CanvasGroup>();
        always = object->AddComponent<HealthBarUI>();
        always->alwaysVisible = true;
        object->AddComponent<BindHealthBar>();
    }
    EXPECT_FLOAT_EQ(always->Alpha(), 1.0f);
    Hit(10.0f);
    // Four seconds would be enough for an ordinary bar to wait and fade out completely.
    Run(4.0f);
    EXPECT_FLOAT_EQ(always->Alpha(), 1.0f);
}

TEST_F(HealthBarTest, ScalesWithTheDistanceToTheCamera) {
    bar->scaleWithDistance = true;
    bar->scaleAmountRange = {1.0f, 3.0f};
    bar->distanceRange = {10.0f, 20.0f};
    struct Case {
        float distance;
        float scale;
    };
    // The camera is never moved from where it was created, so root's z serves as the distance. At
    // 15, halfway through 10 to 20, the scale is 1 + 0.5 * 2 = 2; 5 and 30 lie outside the range
    // and are held at its ends, 1 and 3.
    for (const Case c : {Case{5.0f, 1.0f}, Case{15.0f, 2.0f}, Case{30.0f, 3.0f}}) {
        root->transform()->SetPosition({0.0f, 0.0f, c.distance});
        engine::Engine::Step(DT);
        EXPECT_NEAR(bar->transform()->localScale().x, c.scale, 1e-4f) << c.distance;
    }
}

TEST_F(HealthBarTest, ABinderWithoutABarLogsAndSwitchesItselfOff) {
    testsupport::LogCapture log(engine::LogLevel::Error);
    engine::GameObject* object = engine::GameObject::Create("Lonely");
    // No construction scope is open, so the binder wakes inside AddComponent. The log capture must
    // therefore already exist, and the results can be read without a step.
    auto* lonely = object->AddComponent<BindHealthBar>();
    EXPECT_TRUE(log.Has({"[BindHealthBar] Health component or HealthBarUI not found on Lonely"}));
    EXPECT_FALSE(lonely->enabled());
}

} // namespace
