/*
 * Checks when a tap on game::UIButton becomes a click for its listeners. With the default
 * animation on and a "click" animation present, a tap starts the animation and the click is
 * delivered when it completes; in the other setups it is delivered inside OnPointerClick itself.
 * The tests build a button with MakeButton, attach a Recorder, send taps straight to
 * OnPointerClick and step frames of 0.016 s to move the animation on. The Recorder keeps
 * engine-level taps apart from delivered clicks, which is how a postponed click shows.
 */
#include "game/Modules/UIModule/UiModuleFixture.h"

#include "game/Modules/UIModule/Scripts/Components/UIButton.h"
#include "game/support/UIButtonTestAccess.h"

#include "engine/ui/TweenAnimationComponent.h"
#include "engine/ui/TweenAnimationSettings.h"

#include <vector>

namespace {

class UIButtonTest : public uimodule::UiModuleFixture {
protected:
    // A button whose animation `animationId` (none when null) is a scale punch of `seconds`.
    game::UIButton* MakeButton(const std::string& name, float seconds, bool animated = true, const char* animationId = "click") {
        engine::GameObject* object = MakeUiObject(name);
        // A null id leaves the object without any animation component, while an id other than
        // "click" gives it one that the button does not use for taps.
        if (animationId) {
            engine::TweenAnimationSettings click;
            click.id = animationId;
            click.kind = engine::TweenAnimationKind::PunchScale;
            click.endValue = {-0.2f, -0.2f, 0.0f};
            click.duration = seconds;
            click.vibrato = 1;
            click.elasticity = 0.0f;
            // With autoPlay off the animation stays still until a tap starts it, so IsPlaying()
            // tells whether the button played it.
            click.autoPlay = false;
            object->AddComponent<engine::TweenAnimationComponent>()->SetSettings(click);
        }
        auto* button = object->AddComponent<game::UIButton>();
        button->IsDefaultAnimationInteract = animated;
        Step(); // the animation components start (built, paused)
        return button;
    }

    static engine::PointerEventData Tap(float x) {
        engine::PointerEventData data;
        data.position = {x, 0.0f};
        return data;
    }

    // Counts the button's clicks and the engine-level taps, and keeps the tap positions delivered.
    struct Recorder {
        // Both handlers capture this, so a recorder must not be copied or moved and has to exist
        // for as long as taps or clicks can still arrive.
        explicit Recorder(game::UIButton* button) {
            button->Clicked.Subscribe([this] { ++clicks; });
            game::UIButtonTestAccess::OnEnginePointerClicked(*button).Subscribe([this] { ++taps; });
        }
        int clicks = 0;
        int taps = 0;
    };

    // Taps `count` times: each click reaches the listeners during its own tap, and no animation runs.
    static void ExpectEachTapDeliveredAtOnce(game::UIButton* button, int count) {
        Recorder record(button);
        for (int i = 0; i < count; ++i) {
            auto tap = Tap(0.0f);
            button->OnPointerClick(tap);
            // Checked before any frame is stepped, so a click postponed even by one frame fails
            // here.
            EXPECT_EQ(record.clicks, i + 1);
        }
        EXPECT_EQ(record.taps, count);
        EXPECT_FALSE(button->isClickAnimationPlaying());
    }
};

TEST_F(UIButtonTest, TapsDuringOneAnimationRaiseEachTapButDeliverOneClickWhenItCompletes) {
    game::UIButton* button = MakeButton("Play", 0.2f);
    Recorder record(button);
    // The three taps take 3 × 0.016 = 0.048 s, well inside the 0.2 s punch, so the second and
    // third land while the first tap's animation is still running.
    for (float x : {1.0f, 2.0f, 3.0f}) {
        auto tap = Tap(x);
        button->OnPointerClick(tap);
        Step();
    }
    EXPECT_EQ(record.taps, 3);
    EXPECT_EQ(record.clicks, 0) << "nothing reaches the listeners before the animation ends";
    EXPECT_TRUE(button->isClickAnimationPlaying());
    // Three taps share one pending delivery; a queue with one entry per tap would show 3 here and
    // three clicks later.
    EXPECT_EQ(button->pendingDeliveries(), 1);
    Step(15); // 0.24 s more: the 0.2 s punch has completed
    EXPECT_EQ(record.clicks, 1);
    EXPECT_FALSE(button->isClickAnimationPlaying());
    EXPECT_EQ(button->pendingDeliveries(), 0);
    EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 1e-4f) << "rewound to its start";

    // The next tap plays again and is delivered again.
    auto tap = Tap(4.0f);
    button->OnPointerClick(tap);
    // 16 frames are 0.256 s, enough for the 0.2 s punch to complete. A second click also proves
    // that the first delivery left the button ready for another round.
    Step(16);
    EXPECT_EQ(record.clicks, 2);
}

TEST_F(UIButtonTest, TheDeliveredClickCarriesTheLastTapOfTheAnimation) {
    // The engine's own handling drops right clicks when the delivery runs, so which tap's data is
    // delivered shows in whether a click arrives.
    struct Case {
        engine::PointerButton first;
        engine::PointerButton last;
        int clicks;
    };
    // If the first tap's data were kept, the two results would swap: left then right would give 1
    // click, and right then left would give 0. The taps event is raised for both buttons either
    // way.
    for (const Case& c : {Case{engine::PointerButton::Left, engine::PointerButton::Right, 0},
                          Case{engine::PointerButton::Right, engine::PointerButton::Left, 1}}) {
        game::UIButton* button = MakeButton("Play", 0.2f);
        Recorder record(button);
        auto first = Tap(10.0f);
        first.button = c.first;
        auto last = Tap(30.0f);
        last.button = c.last;
        button->OnPointerClick(first);
        button->OnPointerClick(last);
        Step(16);
        EXPECT_EQ(record.clicks, c.clicks);
        EXPECT_EQ(record.taps, 2);
    }
}

TEST_F(UIButtonTest, WithoutTheAnimationEveryTapIsDeliveredAtOnceAndNothingPlays) {
    game::UIButton* button = MakeButton("Play", 0.2f, false);
    ExpectEachTapDeliveredAtOnce(button, 3);
    Step();
    EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 1e-4f);
    // The object does have a "click" animation here, so it is the switched-off flag alone that
    // keeps it from playing.
    EXPECT_FALSE(button->gameObject()->GetComponent<engine::TweenAnimationComponent>()->IsPlaying());
}

TEST_F(UIButtonTest, WithDefaultSettingsButNoClickAnimationEveryTapIsDeliveredAtOnce) {
    struct Case {
        const char* name;
        const char* animationId; // null: no animation component at all
    };
    for (const Case& c : {Case{"NoAnimation", nullptr}, Case{"OnlyAnotherAnimation", "idle"}}) {
        SCOPED_TRACE(c.name);
        game::UIButton* button = MakeButton(c.name, 0.2f, true, c.animationId);
        Recorder record(button);
        ExpectEachTapDeliveredAtOnce(button, 2);
        EXPECT_EQ(button->pendingDeliveries(), 0);
        // 20 frames are 0.32 s, longer than the 0.2 s animation, so a second delivery at the end
        // of an animation would show up as extra clicks.
        Step(20);
        EXPECT_EQ(record.clicks, 2) << "nothing arrives later";
    }
}

TEST_F(UIButtonTest, ANonInteractableButtonIgnoresTheTapEntirely) {
    game::UIButton* button = MakeButton("Play", 0.2f);
    Recorder record(button);
    button->SetInteractable(false);
    auto tap = Tap(0.0f);
    button->OnPointerClick(tap);
    Step(20);
    // Even the engine-level event stays silent, so the tap is dropped before anything is raised or
    // played, not just withheld from the click listeners.
    EXPECT_EQ(record.taps, 0);
    EXPECT_EQ(record.clicks, 0);
    EXPECT_FALSE(button->isClickAnimationPlaying());
}

TEST_F(UIButtonTest, CompletingOneButtonLeavesAnotherButtonsClickAnimationRunning) {
    game::UIButton* quick = MakeButton("Quick", 0.1f);
    game::UIButton* slow = MakeButton("Slow", 0.4f);
    Recorder quickClicks(quick);
    Recorder slowClicks(slow);
    auto tap = Tap(0.0f);
    quick->OnPointerClick(tap);
    slow->OnPointerClick(tap);
    Step(10); // 0.16 s: the quick one has completed and rewound its own "click"
    EXPECT_EQ(quickClicks.clicks, 1);
    auto* slowAnimation = slow->gameObject()->GetComponent<engine::TweenAnimationComponent>();
    // Both tweens carry the id "click". Rewinding by id alone would stop the slow one at 0.16 s of
    // its 0.4 s, and its click would never come.
    EXPECT_TRUE(slowAnimation->IsPlaying()) << "the other button's tween with the same id is not rewound";
    Step(20); // 0.48 s
    EXPECT_EQ(slowClicks.clicks, 1) << "so its click is still delivered";
}

} // namespace
