/*
 * Checks how a screen follows its state: entering the state fades it in and entering another fades
 * it out, with hooks and signals at the start and end of a fade. MakeScreen builds a screen on a
 * state and subscribes to its signals, RecordingScreen notes its hooks, and both write into the
 * fixture's journal, which Take empties between steps. Tests then drive the state machine and
 * advance frames: 0.6 s lets a fade finish, while 10 frames of 0.016 s stop in the middle of one.
 * Others cover child animations, sound and ads, popups, missing parts, destruction and selection.
 */
#include "UiModuleFixture.h"
#include "game/support/AdRequestLog.h"

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Components/UI/DisableAutoPlay.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/Ads/NoInternetAds.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"
#include "game/support/BaseScreenTestAccess.h"
#include "game/support/WexoToolKitTestAccess.h"

#include "engine/di/DiContainer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenAnimationComponent.h"

#include <functional>

using game::BaseScreen;
using Journal = std::vector<std::string>;

namespace {

// A screen that writes its hooks and events into the fixture's journal.
class RecordingScreen : public BaseScreen {
public:
    // Borrowed from the fixture; while it is null, Note drops what it is given.
    std::vector<std::string>* journal = nullptr;

protected:
    // The start hooks note themselves before calling the base, so the line is there even when the
    // base gets no further, as with a screen that has no canvas.
    void OnStartedShowing() override {
        Note("OnStartedShowing");
        BaseScreen::OnStartedShowing();
    }
    void OnStartedHiding() override {
        Note("OnStartedHiding");
        BaseScreen::OnStartedHiding();
    }
    // The end hooks note themselves after the base call. A showFinished raised inside the base
    // hook would therefore come first in the journal; the tests expect it after OnShown.
    void OnShown() override {
        BaseScreen::OnShown();
        Note("OnShown");
    }
    void OnHidden() override {
        BaseScreen::OnHidden();
        Note("OnHidden");
    }
    void OnInited() override { Note("OnInited"); }

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(name() + "." + what);
    }
};

// Keeps the clip type of each request in order and ignores stops, so a test can tell both which
// sound was asked for and how often.
class SoundRecorder : public game::IAudioPlayer {
public:
    void PlaySound(const game::SoundPlaybackData& request) override { played.push_back(request.soundClipType); }
    void StopSound(const game::SoundPlaybackData&) override {}
    std::vector<game::SoundClipType> played;
};

class BaseScreenTest : public uimodule::UiModuleFixture {
protected:
    // The configure callback runs before the screen initializes, which is the time to add children
    // or set fields that initialization reads. Passing a null state or withCanvas = false builds
    // the incomplete screens.
    RecordingScreen* MakeScreen(const std::string& name, game::ExitableState* state, const std::function<void(RecordingScreen*)>& configure = {},
                                bool withCanvas = true) {
        RecordingScreen* screen = nullptr;
        {
            // The inner block closes the scope before the return, so the screen has already
            // initialized when the caller gets it. State and journal are set inside, or OnInited
            // would be missing from the journal.
            engine::World::ConstructionScope scope;
            engine::GameObject* object = MakeUiObject(name);
            if (withCanvas) object->AddComponent<engine::Canvas>();
            object->AddComponent<engine::CanvasGroup>();
            screen = object->AddComponent<RecordingScreen>();
            game::BaseScreenTestAccess::SetExitableState(*screen, state);
            screen->journal = &journal;
            // Only the first entry spells out std::pair; it fixes the element type for the other
            // three.
            for (auto [signal, what] : {std::pair{&screen->showStarted, "showStarted"}, {&screen->hideStarted, "hideStarted"},
                                        {&screen->showFinished, "showFinished"}, {&screen->hideFinished, "hideFinished"}}) {
                // Both name and what are captured as copies, because the subscription lives on
                // after this call, when a reference to the caller's string could dangle.
                signal->Subscribe([this, name, what = std::string(what)] { journal.push_back(name + "." + what); });
            }
            if (configure) configure(screen);
        }
        return screen;
    }

    // Needs a canvas, as it reads through the pointer. isShown is left out on purpose: it stays
    // true after a first showing, even when the screen is hidden again.
    static bool Hidden(const BaseScreen* screen) {
        return screen->canvasGroup()->alpha() == 0.0f && !screen->canvas()->enabled() && !screen->canvasGroup()->interactable() &&
               !screen->canvasGroup()->blocksRaycasts();
    }
    static bool Shown(const BaseScreen* screen) {
        return screen->canvasGroup()->alpha() == 1.0f && screen->canvas()->enabled() && screen->canvasGroup()->interactable() &&
               screen->canvasGroup()->blocksRaycasts() && screen->isShown();
    }
    engine::BoolEvent change; // outlives the screens, as event assets do
    // Hands over the entries so far and leaves the journal empty, so the next comparison sees just
    // what happened since.
    Journal Take() {
        Journal taken;
        taken.swap(journal);
        return taken;
    }
};

TEST_F(BaseScreenTest, AStateChangeFadesOneScreenOutAndTheOtherInSideBySide) {
    RecordingScreen* sa = MakeScreen("SA", a);
    RecordingScreen* sb = MakeScreen("SB", b);
    EXPECT_EQ(Take(), (Journal{"SA.OnInited", "SB.OnInited"}));
    EXPECT_TRUE(Hidden(sa));
    EXPECT_TRUE(Hidden(sb));

    machine->EnterState(a);
    EXPECT_EQ(Take(), (Journal{"SA.OnStartedShowing", "SA.showStarted"}));
    EXPECT_TRUE(sa->canvas()->enabled()) << "the canvas goes on when showing starts";
    EXPECT_FALSE(sa->canvasGroup()->interactable()) << "not interactable while fading in";
    // Long enough for the fade-in to complete; the end hook and signal come then, not at the state
    // change.
    StepSeconds(0.6f);
    EXPECT_EQ(Take(), (Journal{"SA.OnShown", "SA.showFinished"}));
    EXPECT_TRUE(Shown(sa));

    machine->EnterState(b);
    EXPECT_EQ(Take(), (Journal{"SA.OnStartedHiding", "SA.hideStarted", "SB.OnStartedShowing", "SB.showStarted"}));
    Step(10);
    EXPECT_TRUE(sa->canvasGroup()->interactable()) << "a fade-out from a shown screen keeps it interactable";
    EXPECT_GT(sa->canvasGroup()->alpha(), 0.0f);
    EXPECT_LT(sa->canvasGroup()->alpha(), 1.0f);
    EXPECT_GT(sb->canvasGroup()->alpha(), 0.0f) << "both fades run together";
    StepSeconds(0.6f);
    Journal rest = Take();
    // Both fades end within this stretch and the order between the two screens doesn't matter, so
    // the entries are sorted before comparing.
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(rest, (Journal{"SA.OnHidden", "SA.hideFinished", "SB.OnShown", "SB.showFinished"}));
    EXPECT_TRUE(Hidden(sa));
    EXPECT_TRUE(sa->isShown()) << "stays true for the life of the screen";
    EXPECT_TRUE(Shown(sb));

    // Back to A after a full cycle: shown again, with its events again.
    machine->EnterState(a);
    StepSeconds(0.6f);
    rest = Take();
    // Counted rather than compared as a whole, since the journal also holds the entries of SB
    // fading out.
    EXPECT_EQ(std::count(rest.begin(), rest.end(), "SA.showFinished"), 1);
    EXPECT_TRUE(Shown(sa));
}

TEST_F(BaseScreenTest, LeavingDuringTheFadeInFadesOutFromWhereItWas) {
    RecordingScreen* sa = MakeScreen("SA", a);
    MakeScreen("SB", b);
    machine->EnterState(a);
    Step(10);
    const float reached = sa->canvasGroup()->alpha();
    ASSERT_GT(reached, 0.0f);
    Take();
    machine->EnterState(b);
    Step();
    // One frame of a fade-out starting from full alpha would still be above the value reached
    // after 0.16 s, so a lower alpha shows where the fade began.
    EXPECT_LT(sa->canvasGroup()->alpha(), reached) << "from the current alpha";
    StepSeconds(0.6f);
    const Journal events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "SA.OnShown"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "SA.showFinished"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "SA.hideFinished"), 1);
    // isShown turns true when a fade-in completes, and this one was cut short.
    EXPECT_FALSE(sa->isShown());
    EXPECT_TRUE(Hidden(sa));
}

TEST_F(BaseScreenTest, ShownAgainDuringItsFadeOutAScreenEndsShown) {
    RecordingScreen* sa = MakeScreen("SA", a);
    MakeScreen("SB", b);
    machine->EnterState(a);
    StepSeconds(0.6f);
    machine->EnterState(b);
    Step(10);
    Take();
    machine->EnterState(a);
    // Checked without a Step, so the old fade must stop at the state change itself; left running,
    // it would pull the alpha down against the new fade-in.
    EXPECT_FALSE(sa->hideTween()->IsActive()) << "the fade-out is stopped";
    StepSeconds(0.6f);
    const Journal events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "SA.hideFinished"), 0) << "the old fade-out never completes";
    EXPECT_EQ(std::count(events.begin(), events.end(), "SA.showFinished"), 1);
    EXPECT_TRUE(Shown(sa));
}

TEST_F(BaseScreenTest, AnimationsRestartWhenShowingStartsAndPlayWhenItEnds) {
    engine::TweenAnimationComponent* pulse = nullptr;
    engine::TweenAnimationComponent* autoplaying = nullptr;
    engine::TweenAnimationComponent* marked = nullptr;
    engine::TweenAnimationComponent* inactive = nullptr;
    // The children are made in the configure callback so that they exist when the screen collects
    // its animations.
    RecordingScreen* sa = MakeScreen("SA", a, [&](RecordingScreen* screen) {
        auto make = [&](const char* name, bool autoPlay) {
            engine::GameObject* item = MakeUiObject(name, screen->transform());
            auto* animation = item->AddComponent<engine::TweenAnimationComponent>();
            engine::TweenAnimationSettings settings;
            settings.kind = engine::TweenAnimationKind::Scale;
            // The items start at scale 1 and grow to 2 in 0.2 s, so a scale of 2 means an
            // animation has played and 1 that it has not.
            settings.endValue = {2, 2, 1};
            settings.duration = 0.2f;
            settings.autoPlay = autoPlay;
            animation->SetSettings(settings);
            return animation;
        };
        pulse = make("Pulse", false);
        autoplaying = make("Auto", true);
        marked = make("Marked", false);
        marked->gameObject()->AddComponent<game::DisableAutoPlay>();
        inactive = make("Inactive", false);
        inactive->gameObject()->SetActive(false);
        game::BaseScreenTestAccess::SetPlayTweenAnimationsAfterShow(*screen, true);
    });
    const auto collected = sa->animations();
    ASSERT_EQ(collected.size(), 1u) << "autoplaying, marked and inactive components are left alone";
    EXPECT_EQ(collected[0], pulse);

    machine->EnterState(a);
    Step(20); // 0.32 s: the restart has run its 0.2 s
    EXPECT_NEAR(pulse->transform()->localScale().x, 2.0f, 1e-4f);
    // Back to the start of the animation; the 2.0 checked below can then only come from the second
    // play.
    pulse->Rewind();
    StepSeconds(0.3f); // the fade-in completes: played again
    // 15 frames are 0.24 s, enough for the 0.2 s animation to run to its end once more.
    Step(15);
    EXPECT_NEAR(pulse->transform()->localScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(marked->transform()->localScale().x, 1.0f, 1e-4f);
    (void)autoplaying;
}

TEST_F(BaseScreenTest, ShowingPlaysItsSoundAndAsksForTheInterstitialWhenConfigured) {
    SoundRecorder sounds;
    auto context = std::make_unique<game::WexoToolKitContext>();
    // The ad parts are the no-internet ones, so the test looks at the requests made and not at an
    // ad being shown.
    context->adManager = std::make_unique<game::AdManager>(std::make_shared<game::NoInternetInterstitial>(), std::make_shared<game::NoInternetRewarded>(),
                                                           nullptr, std::make_shared<game::NoInternetBanner>(), nullptr);
    game::WexoToolKitTestAccess::SetContext(game::WexoToolKit::Instance(), std::move(context));
    const testsupport::AdRequestLog adRequests;
    engine::DiContainer container;
    container.Bind<game::IAudioPlayer>().FromInstance(&sounds);
    RecordingScreen* quiet = MakeScreen("Quiet", a);
    RecordingScreen* loud = MakeScreen("Loud", b, [](RecordingScreen* screen) {
        screen->soundClipTypeOnShow = game::SoundClipType::Result_Screen;
        screen->showPopupInterstitialOnShow = true;
    });
    // Injection comes after the screens are built but before the first state is entered, because
    // the audio player is needed as soon as a showing starts.
    container.Inject(quiet);
    container.Inject(loud);
    machine->EnterState(a);
    EXPECT_TRUE(sounds.played.empty()) << "-1 plays nothing";
    EXPECT_TRUE(adRequests.placements().empty());
    machine->EnterState(b);
    EXPECT_EQ(sounds.played, (std::vector<game::SoundClipType>{game::SoundClipType::Result_Screen}));
    EXPECT_EQ(adRequests.placements(), (std::vector<std::string>{"ad_interstitial_lobby_popup"}));
    // No frames pass between the two changes: the sound belongs to the start of showing, so "Loud"
    // asks again without its fades having finished.
    machine->EnterState(a);
    machine->EnterState(b);
    EXPECT_EQ(sounds.played.size(), 2u) << "one request at every showing";
}

TEST_F(BaseScreenTest, PopupsSwitchTheCanvasesOfListeningScreensShownOrNot) {
    RecordingScreen* shown = MakeScreen("Shown", a, [&](RecordingScreen* s) { s->changeScreenState = &change; });
    RecordingScreen* hidden = MakeScreen("Hidden", b, [&](RecordingScreen* s) { s->changeScreenState = &change; });
    machine->EnterState(a);
    StepSeconds(0.6f);
    // The event reaches both screens directly, without a state change, and acts on their canvases
    // at once.
    change.Raise(false);
    EXPECT_FALSE(shown->canvas()->enabled());
    EXPECT_FALSE(hidden->canvas()->enabled());
    change.Raise(true);
    EXPECT_TRUE(shown->canvas()->enabled());
    EXPECT_TRUE(hidden->canvas()->enabled()) << "also a hidden screen (its alpha is 0)";
    // Switching the canvas on leaves the alpha alone, and that is what keeps the screen out of
    // sight until its own state is entered.
    EXPECT_EQ(hidden->canvasGroup()->alpha(), 0.0f);
}

TEST_F(BaseScreenTest, AScreenWithoutAStateOrCanvasLogsAndStaysHidden) {
    RecordingScreen* orphan = MakeScreen("Orphan", nullptr);
    EXPECT_TRUE(Logged("[BaseScreen] Orphan has no state to follow"));
    EXPECT_TRUE(Hidden(orphan));
    machine->EnterState(a);
    // 40 frames are 0.64 s, more than a fade takes, so a fade-in that had started would be visible
    // by now.
    Step(40);
    EXPECT_TRUE(Hidden(orphan));

    MakeScreen("Bare", b, {}, false);
    // Drops the entries from building the screen, so only those of the showing are compared.
    Take();
    machine->EnterState(b);
    EXPECT_TRUE(Logged("Canvas is null on Bare"));
    EXPECT_EQ(Take(), (Journal{"Bare.OnStartedShowing"})) << "the start of showing has run, nothing after it";
}

TEST_F(BaseScreenTest, FadesDieWithTheScreen) {
    RecordingScreen* sa = MakeScreen("SA", a);
    machine->EnterState(a);
    Step(5);
    // Holding the shared pointer keeps the tween object alive after its screen is gone, so it can
    // still be asked whether it is active.
    const std::shared_ptr<engine::Tween> fade = sa->showTween();
    engine::GameObject::Destroy(sa->gameObject());
    // 0.64 s is past the point where the fade-in would have completed, so a surviving tween would
    // have raised showFinished.
    Step(40);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "SA.showFinished"), 0);
    // Goes away from the state and back to it, so that both its exit and its enter are raised; a
    // leftover subscription would call into the destroyed screen.
    machine->EnterState(b);
    machine->EnterState(a); // no subscriptions are left behind
    Step(2);
}

TEST_F(BaseScreenTest, APayloadStateOnlyHidesTheScreenAndSelectionFindsTheFirstControl) {
    RecordingScreen* screen = MakeScreen("Pay", payload, [this](RecordingScreen* s) {
        engine::GameObject* button = MakeUiObject("Button", s->transform());
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
    });
    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // The state is entered directly with a value instead of through the machine.
    payload->Enter(3);
    Step(40);
    EXPECT_TRUE(Hidden(screen)) << "the base does not follow the payload enter";

    screen->SelectFirstUIItem();
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr) << "not interactable: nothing selected";
    // Interaction alone is enough for selection: the screen is still transparent and its canvas
    // off, yet its button can be found.
    screen->SetInteraction(true);
    screen->SelectFirstUIItem();
    ASSERT_NE(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(events->currentSelectedGameObject()->name(), "Button");
}

} // namespace
