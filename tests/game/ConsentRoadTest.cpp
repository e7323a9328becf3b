/*
 * Plays the ad consent question through whole launches of the game: boot the Bootstrap scene, wait
 * for the dialog, answer it or destroy it, then check what was stored and what reached the ad SDK
 * sandbox. The sandbox records its calls in order, so the tests can see that the consent is passed
 * on first. A relaunch tears the engine down and sets it up again on the same stored data, which
 * separates an answer that is kept from one that was never given. Two further tests use the same
 * boot to check the focus events and the lobby's consent switch.
 */
#include "game/support/EngineFixture.h"

#include "game/WexoToolKit/Runtime/Core/Events/ApplicationFocusHandler.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/support/GameStateSupport.h"
#include "game/support/WebIndexingSettingsViewTestAccess.h"
#include "game/WexoToolKit/UIElements/Consent/ConsentView.h"
#include "game/WexoToolKit/UIElements/Consent/WebIndexingSettingsView.h"

#include "sdk/AdMediationSandbox.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using namespace game;

namespace {

// The first launch asks the player for the ad consent; later launches keep the answer.
class ConsentRoadTest : public testsupport::EngineFixture {
protected:
    // Set in the constructor because gtest runs it before SetUp; Relaunch likewise clears the flag
    // before it calls SetUp.
    ConsentRoadTest() { answeredAdConsent = false; }

    // Looks at the root objects of the persistent scene only, so a component on a child object is
    // not found. An object already marked for destruction is skipped, so null means the dialog is
    // closed even while its object still exists.
    template <typename T>
    static T* Persistent() {
        for (engine::GameObject* root : engine::World::Instance().PersistentScene()->GetRootGameObjects()) {
            if (T* found = root->GetComponent<T>(); found && !root->IsDestroying()) return found;
        }
        return nullptr;
    }

    // Returns void because the ASSERT macros leave the function they stand in with a plain return.
    void BootUntilAsked() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
        ASSERT_TRUE(StepUntil([] { return Persistent<ConsentView>() != nullptr; }, 600)) << "the dialog asks";
        Step(5);
    }

    // A new run on the same data folder.
    void Relaunch() {
        TearDown();
        // The sandbox outlives the engine's teardown. Without this reset IsInitialized and calls()
        // would still describe the launch before.
        sdk::AdMediationSandbox::Reset();
        answeredAdConsent = false;
        SetUp();
    }

    static sdk::AdMediationSandbox& Ads() { return sdk::AdMediationSandbox::Instance(); }
};

TEST_F(ConsentRoadTest, ARefusalIsStoredPassedToTheAdSdkAndNotAskedAgain) {
    BootUntilAsked();
    EXPECT_TRUE(Ads().calls().empty()) << "the ad SDK waits for the answer";
    // Clicking through the button's own event takes the same path as a player's click, without
    // needing a pointer position.
    Persistent<ConsentView>()->disagreeButton->Clicked.Invoke();
    ASSERT_TRUE(StepUntil([] { return Ads().IsInitialized(); }, 300));
    EXPECT_EQ(Persistent<ConsentView>(), nullptr);
    // The default of -1 tells a stored refusal (0) from a missing key.
    EXPECT_EQ(engine::StoredSettings::GetInt("AcceptedConcent", -1), 0);
    EXPECT_FALSE(Ads().HasUserConsent());
    EXPECT_TRUE(Ads().DoNotSell());
    // At least two calls must be there before the first is read; the consent has to come ahead of
    // the rest.
    ASSERT_GE(Ads().calls().size(), 2u);
    EXPECT_EQ(Ads().calls()[0], "SetHasUserConsent(false)");

    // Written out before the teardown, so that the second launch finds the answer in the data
    // folder.
    engine::StoredSettings::Save();
    Relaunch();
    ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
    ASSERT_TRUE(StepUntil([] { return Ads().IsInitialized(); }, 600)) << "the stored answer starts the ads at once";
    EXPECT_EQ(Persistent<ConsentView>(), nullptr) << "asked once only";
    // The list was emptied by Relaunch, so this entry comes from the second launch and shows that
    // the stored 0 is passed on again.
    EXPECT_EQ(Ads().calls()[0], "SetHasUserConsent(false)");
}

TEST_F(ConsentRoadTest, AnAgreementIsPassedAsConsent) {
    BootUntilAsked();
    Persistent<ConsentView>()->agreeButton->Clicked.Invoke();
    ASSERT_TRUE(StepUntil([] { return Ads().IsInitialized(); }, 300));
    EXPECT_EQ(engine::StoredSettings::GetInt("AcceptedConcent", -1), 1);
    EXPECT_TRUE(Ads().HasUserConsent());
    EXPECT_EQ(Ads().calls()[0], "SetHasUserConsent(true)");
}

TEST_F(ConsentRoadTest, ADialogGoneWithoutAnAnswerCountsAsNoConsentAndAsksAgainNextLaunch) {
    BootUntilAsked();
    // Removes the dialog without touching either button; the ads must still start, since the boot
    // may not wait forever for an answer.
    engine::GameObject::Destroy(Persistent<ConsentView>()->gameObject());
    ASSERT_TRUE(StepUntil([] { return Ads().IsInitialized(); }, 300));
    EXPECT_FALSE(Ads().HasUserConsent());
    EXPECT_FALSE(engine::StoredSettings::HasKey("AcceptedConcent")) << "no answer is stored for the player";

    engine::StoredSettings::Save();
    Relaunch();
    // This call is the check itself: it fails if the dialog does not appear within 600 steps.
    BootUntilAsked();
}

TEST_F(ConsentRoadTest, TheFocusHandlerSurvivesTheBootAndReportsPauseAndResume) {
    BootUntilAsked();
    // No button is clicked here, so the Lobby has to load while the question is still unanswered.
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene()->name() == "Lobby"; }, 600));
    ASSERT_NE(Persistent<ApplicationFocusHandler>(), nullptr);
    std::vector<std::string> heard;
    for (const char* name : {ApplicationFocusHandler::ApplicationPauseEvent, ApplicationFocusHandler::ApplicationResumeEvent}) {
        // The name is captured by value because the loop variable is gone when the event arrives.
        // A null payload and a filled one are both noted as "(?)", so only a payload that exists
        // and is empty passes.
        EventsObserver::Instance().SubscribeToEvent(name, [&heard, name](EventPayload* payload) {
            heard.push_back(std::string(name) + (payload && payload->empty() ? " (empty)" : " (?)"));
        });
    }
    // Losing the focus is reported as a pause, regaining it as a resume; the order in the list
    // below depends on this order.
    engine::Application::focusChanged.Invoke(false);
    engine::Application::focusChanged.Invoke(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"ApplicationPause (empty)", "ApplicationResume (empty)"}));
}

TEST_F(ConsentRoadTest, TheLobbyShowsTheFewerAdsSwitchInTheStateOfTheConsent) {
    BootUntilAsked();
    Persistent<ConsentView>()->agreeButton->Clicked.Invoke();
    ASSERT_TRUE(StepUntil([] { return testsupport::CurrentStateName() == "MainMenuState"; }, 600));
    WebIndexingSettingsView* view = nullptr;
    // The view may sit in any loaded scene and below any root, so each tree is searched. The break
    // leaves the inner loop only; the !view condition then ends the outer one.
    for (int i = 0; i < engine::SceneManager::sceneCount() && !view; ++i) {
        for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::SceneManager::GetSceneAt(i))) {
            if ((view = root->GetComponentInChildren<WebIndexingSettingsView>()) != nullptr) break;
        }
    }
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WebIndexingSettingsViewTestAccess::Info(*view));
    EXPECT_TRUE(view->ConsentEnabled()) << "this edition's consent counts as given";
    EXPECT_EQ(WebIndexingSettingsViewTestAccess::Info(*view)->text(), WebIndexingSettingsView::WhenEnabledText);
    WebIndexingSettingsViewTestAccess::ButtonReference(*view)->Clicked.Invoke();
    Step();
    EXPECT_EQ(WebIndexingSettingsViewTestAccess::Info(*view)->text(), WebIndexingSettingsView::WhenEnabledText) << "switching off only asks for the warning";
}

} // namespace
