/*
 * Drives the ad adapter and its start against a sandbox SDK, from consent through loading,
 * showing, closing and reloading. Most tests call StartSdk, set how the sandbox viewer behaves,
 * show an ad through the adapter and then step simulated time. Results are read from recorded
 * events, from the caller's actions and from the sandbox's list of calls. Timing matters: a hidden
 * event follows the ad's disappearance by 500 ms, so several checks are placed on either side of
 * that gap.
 */
#include "game/WexoToolKit/Runtime/Core/Ads/AdsTestSupport.h"

#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/DebugConsoleHandler.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/SDKImplementations/Applovin/ApplovingAds.h"
#include "game/WexoToolKit/SDKImplementations/Applovin/ApplovingInit.h"
#include "game/support/ApplovingInitTestAccess.h"

#include "sdk/AdMediationSandbox.h"

#include "engine/storage/StoredSettings.h"

#include <algorithm>

namespace game::testing {
namespace {

// The adapter on the sandbox SDK: ads load 300 ms after a request, the SDK starts 200 ms after it is
// asked to, and an ad stays on screen for 3 s of unscaled time.
class ApplovingAdsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // The initialised state belongs to the class, not to an instance, so it must be dropped or
        // the next start would finish without calling the SDK.
        ApplovingInitTestAccess::Forget();
        // Unit keys are read from the settings, so the expected call texts follow whatever the
        // settings hold.
        interKey = SDKSettings::Instance().GetKey("MAX_InterKey");
        rewardedKey = SDKSettings::Instance().GetKey("MAX_RewardedKey");
        bannerKey = SDKSettings::Instance().GetKey("MAX_BannerKey");
    }
    void TearDown() override {
        // The adapter and the start go before the base fixture tears down what they were running
        // on.
        adapter.reset();
        start.reset();
        AdsTest::TearDown();
    }

    sdk::AdMediationSandbox& Sandbox() { return sdk::AdMediationSandbox::Instance(); }
    // Configures the sandbox before the start, which then keeps this behaviour.
    void SetFill(bool fill) {
        // Changes one field of a copy, so the rest of the sandbox's behaviour is kept. Tests that
        // change it after the start write through behaviour() instead.
        sdk::AdMediationSandboxBehaviour behaviour = Sandbox().behaviour();
        behaviour.fill = fill;
        Sandbox().Configure(behaviour);
    }

    // Starts the SDK and waits until it and its first loads are done.
    void StartSdk() {
        start = std::make_unique<ApplovingInit>();
        engine::Task<void> started = start->InitializeAsync();
        // ASSERT macros need a function that returns void, so this helper leaves its results in
        // members.
        ASSERT_TRUE(StepUntil([&] { return started.IsCompleted(); }, 100)) << "the SDK reports initialised";
        Step(30); // the loads requested at start and again at initialisation
        adapter = std::make_shared<ApplovingAds>();
    }

    bool SandboxWasCalled(const std::string& call) const {
        const auto& calls = sdk::AdMediationSandbox::Instance().calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    // Steps 0.1 s frames for `seconds`.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

    // Held by the fixture so that the start outlives StartSdk and stays alive for the whole test.
    std::unique_ptr<ApplovingInit> start;
    std::shared_ptr<ApplovingAds> adapter;
    std::string interKey;
    std::string rewardedKey;
    std::string bannerKey;
};

TEST_F(ApplovingAdsTest, StartWaitsForTheNetworkThenPassesConsentBeforeTheKey) {
    // Offline must be set before the start, since the first thing the start does is wait for a
    // connection.
    ApplicationStatus::SetInternetReachable(false);
    start = std::make_unique<ApplovingInit>();
    engine::Task<void> started = start->InitializeAsync();
    Step(20);
    EXPECT_TRUE(Sandbox().calls().empty()) << "the SDK is not touched while offline";
    EXPECT_FALSE(ApplovingInit::IsInitialized());

    ApplicationStatus::SetInternetReachable(true);
    ASSERT_TRUE(StepUntil([&] { return started.IsCompleted(); }, 100));
    EXPECT_TRUE(ApplovingInit::IsInitialized());
    EXPECT_TRUE(Contains(engineLines, "MAX SDK Initialized"));
    EXPECT_EQ(engine::StoredSettings::GetInt("AcceptedConcent"), 1) << "the player's earlier agreement stays";
    const std::vector<std::string>& calls = Sandbox().calls();
    // Guards the four indexed reads below. Consent and the do-not-sell flag must come before the
    // key, and the key before initialisation.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "SetHasUserConsent(true)");
    EXPECT_EQ(calls[1], "SetDoNotSell(true)") << "the ads settings' flag, before the key";
    EXPECT_EQ(calls[2], "SetSdkKey(" + SDKSettings::Instance().GetKey("MAX_SdkKey") + ")");
    EXPECT_EQ(calls[3], "InitializeSdk()");
    // The banner colour is looked up anywhere in the list, so its place among the later calls is
    // left open.
    EXPECT_TRUE(SandboxWasCalled("SetBannerBackgroundColor(" + bannerKey + ", 0.000000, 0.000000, 0.000000, 1.000000)"));

    const std::size_t before = calls.size();
    // A different instance is used on purpose: it finds the shared initialised state and adds no
    // SDK call.
    EXPECT_TRUE(ApplovingInit().InitializeAsync().IsCompleted()) << "a second start finishes at once";
    EXPECT_EQ(Sandbox().calls().size(), before);
}

TEST_F(ApplovingAdsTest, InterstitialShowsOnlyWhenItsOwnUnitIsLoaded) {
    // Without fill the loads made by the start bring nothing. Fill is then turned on and only the
    // rewarded unit is loaded, so a ready ad exists, but of the wrong kind.
    SetFill(false);
    StartSdk();
    Sandbox().behaviour().fill = true;
    Sandbox().LoadRewardedAd(rewardedKey);
    Step(30);
    auto& status = Record("InterstitialAvailabilityStatus");

    adapter->ShowInterstitial("ad_interstitial_level_fail");
    ASSERT_EQ(status.size(), 1u);
    // The default passed here is the opposite of the expected value, so a missing key fails the
    // check as well.
    EXPECT_FALSE(payload::GetBool(&status[0], "ad_availability_status", true));
    EXPECT_FALSE(SandboxWasCalled("ShowInterstitial(" + interKey + ", ad_interstitial_level_fail)"));
    EXPECT_TRUE(Contains(toolkitLines, "ShownInter False"));

    Sandbox().LoadInterstitial(interKey);
    Step(30);
    adapter->ShowInterstitial("ad_interstitial_level_fail");
    ASSERT_EQ(status.size(), 2u);
    EXPECT_TRUE(payload::GetBool(&status[1], "ad_availability_status", false));
    EXPECT_EQ(payload::GetText(&status[1], "ad_placement"), "ad_interstitial_level_fail");
    EXPECT_TRUE(SandboxWasCalled("ShowInterstitial(" + interKey + ", ad_interstitial_level_fail)"));
}

TEST_F(ApplovingAdsTest, WatchedRewardedPaysBeforeItClosesAndReloads) {
    StartSdk();
    std::vector<std::string> order;
    // The event and both actions append to one list, so its order shows that the reward event
    // precedes the completed action.
    EventsObserver::Instance().SubscribeToEvent("RewardedRewardRecieved", [&](EventPayload* p) {
        order.push_back("RewardedRewardRecieved");
        EXPECT_TRUE(payload::GetBool(p, "ad_reward_result", false));
        EXPECT_TRUE(payload::Has(p, "ad_max_sdk_reward"));
    });
    auto& hidden = Record("RewardedHidden");
    ASSERT_TRUE(adapter->IsRewardedVideoReady());

    adapter->ShowRewarded("ad_rewarded_revive", [&] { order.push_back("completed"); }, [&] { order.push_back("closed"); });
    EXPECT_FALSE(adapter->IsRewardedVideoReady()) << "the loaded ad is on screen";
    // The ad hides after 3 s and the hidden event is due at about 3.5 s. At 3.2 s the test is
    // inside that gap, and the further 0.6 s takes it to 3.8 s, past the event.
    StepSeconds(3.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"RewardedRewardRecieved", "completed"})) << "the ad hid, the hidden event waits 500 ms";
    EXPECT_TRUE(hidden.empty());
    StepSeconds(0.6f);
    EXPECT_EQ(order, (std::vector<std::string>{"RewardedRewardRecieved", "completed", "closed"}));
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(payload::GetEnum(&hidden[0], "ad_watch_result", AdActionsEnum::Undefined), AdActionsEnum::Watched);
    EXPECT_EQ(payload::GetText(&hidden[0], "ad_placement"), rewardedKey) << "the payload names the ad unit";
    Step(30);
    EXPECT_TRUE(adapter->IsRewardedVideoReady()) << "reloaded after it closed";

    // More time passes without another show, which would reveal an action that is called twice.
    StepSeconds(5.0f);
    EXPECT_EQ(order.size(), 3u) << "each action at most once";
}

TEST_F(ApplovingAdsTest, RewardedClosedEarlyCallsOnlyClosedAndReportsCancelled) {
    StartSdk();
    // Set after the start, since the viewer's behaviour matters when an ad is shown, not when it
    // loads.
    Sandbox().behaviour().viewer = sdk::ViewerAction::Close;
    auto& hidden = Record("RewardedHidden");
    int completed = 0;
    int closed = 0;
    adapter->ShowRewarded("ad_rewarded_revive", [&] { ++completed; }, [&] { ++closed; });
    // Four seconds exceed a full 3 s showing plus the 500 ms wait, so a late completed action
    // would have been seen.
    StepSeconds(4.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(payload::GetEnum(&hidden[0], "ad_watch_result", AdActionsEnum::Undefined), AdActionsEnum::Cancelled);
}

TEST_F(ApplovingAdsTest, NotReadyRewardedCallsNeitherAction) {
    SetFill(false);
    StartSdk();
    auto& status = Record("RewardedAvailabilityStatus");
    bool called = false;
    // Both actions set the same flag, so either one would fail the test. The caller learns of the
    // refusal only through the availability event.
    adapter->ShowRewarded("ad_rewarded_revive", [&] { called = true; }, [&] { called = true; });
    StepSeconds(5.0f);
    EXPECT_FALSE(called);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_FALSE(payload::GetBool(&status[0], "ad_availability_status", true));
}

TEST_F(ApplovingAdsTest, SecondRewardedShowReplacesTheFirstsActions) {
    StartSdk();
    Sandbox().LoadRewardedAd(rewardedKey); // a second ad, so the second show finds one
    std::vector<std::string> calls;
    adapter->ShowRewarded("first", [&] { calls.push_back("first completed"); }, [&] { calls.push_back("first closed"); });
    Step(30);
    adapter->ShowRewarded("second", [&] { calls.push_back("second completed"); }, [&] { calls.push_back("second closed"); });
    // Eight seconds cover two showings of 3 s each and their waits, so a leftover action of the
    // first show would have had time to run.
    StepSeconds(8.0f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "first completed"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "first closed"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "second completed"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "second closed"), 1);
}

TEST_F(ApplovingAdsTest, ClickedInterstitialReportsClickedHalfASecondAfterItHides) {
    StartSdk();
    auto& shown = Record("InterstitialShown");
    auto& clicked = Record("InterstitialClicked");
    auto& hidden = Record("InterstitialHidden");
    Sandbox().behaviour().viewer = sdk::ViewerAction::Click;
    adapter->ShowInterstitial("ad_interstitial_level_complete");
    // As with rewarded ads, 3.2 s falls after the ad hides and before its hidden event. The click
    // event does not share that wait.
    StepSeconds(3.2f);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_TRUE(hidden.empty());
    StepSeconds(0.6f);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(payload::GetEnum(&hidden[0], "ad_watch_result", AdActionsEnum::Undefined), AdActionsEnum::Clicked);

    Step(30); // reloaded after it closed
    // The second showing is only watched, so a click remembered from the first would turn its
    // result into Clicked.
    Sandbox().behaviour().viewer = sdk::ViewerAction::Watch;
    adapter->ShowInterstitial("ad_interstitial_level_complete");
    StepSeconds(4.0f);
    ASSERT_EQ(hidden.size(), 2u);
    EXPECT_EQ(payload::GetEnum(&hidden[1], "ad_watch_result", AdActionsEnum::Undefined), AdActionsEnum::Watched) << "a new ad starts unclicked";
}

TEST_F(ApplovingAdsTest, DisplayFailureIsReportedAndReloads) {
    StartSdk();
    auto& failed = Record("InterstitialFailed");
    Sandbox().behaviour().viewer = sdk::ViewerAction::FailDisplay;
    adapter->ShowInterstitial("ad_interstitial_level_fail");
    // The loaded ad is used up by the attempt, even though it never reached the screen.
    EXPECT_FALSE(adapter->IsInterstitialReady());
    Step(2);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_TRUE(payload::Has(&failed[0], "ad_max_sdk_error_info"));
    // Gives the reload time to finish; no test code requests it.
    Step(30);
    EXPECT_TRUE(adapter->IsInterstitialReady()) << "a new load followed the failure";
}

TEST_F(ApplovingAdsTest, BannerShowsAndHidesWithItsEvents) {
    StartSdk();
    auto& shown = Record("BannerShown");
    auto& hiddenEvents = Record("BannerHidden");
    adapter->ShowBanner();
    EXPECT_TRUE(adapter->IsBannerVisible());
    // The placement name is arbitrary, since a visible banner is available for it all the same.
    EXPECT_TRUE(adapter->IsBannerAvailable("any"));
    // The adapter's own flag and the sandbox's state are checked separately, so the two cannot
    // drift apart unnoticed.
    EXPECT_TRUE(Sandbox().IsBannerShowing(bannerKey));
    adapter->HideBanner();
    EXPECT_FALSE(adapter->IsBannerVisible());
    EXPECT_FALSE(Sandbox().IsBannerShowing(bannerKey));
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(hiddenEvents.size(), 1u);
}

TEST_F(ApplovingAdsTest, TheAdManagerHandsItsPlacementToTheSdkAndGrantsOnCompletion) {
    StartSdk();
    // One adapter fills all three roles of the manager.
    Ads().SetImplementation(adapter, adapter, adapter);
    int coins = 0;
    Ads().ShowRewardedAd("lobby_coins", [&] { coins += 100; }, nullptr);
    // The manager puts "ad_rewarded_" before the placement, so "lobby_coins" reaches the SDK as
    // "ad_rewarded_lobby_coins".
    EXPECT_TRUE(SandboxWasCalled("ShowRewardedAd(" + rewardedKey + ", ad_rewarded_lobby_coins)"));
    // Showing the ad must not pay yet; the coins come only once it has been watched.
    EXPECT_EQ(coins, 0);
    StepSeconds(4.0f);
    EXPECT_EQ(coins, 100);
}

TEST_F(ApplovingAdsTest, TheConsoleOpensTheMediationDebugger) {
    StartSdk();
    // Only the console's event is raised, so the debugger opens because something made by StartSdk
    // listens to it.
    DebugConsoleHandler::Instance().OnShowMediationDebugger.Invoke();
    EXPECT_TRUE(SandboxWasCalled("ShowMediationDebugger()"));
}

} // namespace
} // namespace game::testing
