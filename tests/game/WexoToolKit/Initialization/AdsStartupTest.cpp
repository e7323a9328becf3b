#include "game/WexoToolKit/ToolkitTestFixture.h"
#include "game/support/StartUpOfferSupport.h"
#include "game/support/WexoToolKitContextTestAccess.h"

#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/Ads/AdsLimiter.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/SDKImplementations/Applovin/ApplovingAds.h"
#include "game/WexoToolKit/SDKImplementations/Applovin/ApplovingInit.h"

#include "sdk/AdMediationSandbox.h"

#include <algorithm>

namespace game::testing {
namespace {

// The whole start-up on the sandbox ad SDK, then ads asked for as the game asks for them.
class AdsStartupTest : public ToolkitTest {
protected:
    void StartToolkit() {
        bool initialized = false;
        Toolkit().Initialized.Subscribe([&] { initialized = true; });
        Toolkit().Initilize(nullptr).Forget();
        ASSERT_TRUE(StepUntil([&] { return initialized; }, 100));
        ASSERT_TRUE(StepUntil([] { return ApplovingInit::IsInitialized(); }, 100));
        // The first launch opens the start-up offer, which hides the banner until it closes.
        testsupport::CloseOfferOnScreen([this](auto done) { return StepUntil(done, 100); });
        Step(40); // the first loads
    }
    static bool SandboxShowed(const std::string& prefix) {
        const auto& calls = sdk::AdMediationSandbox::Instance().calls();
        return std::any_of(calls.begin(), calls.end(), [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    }
};

TEST_F(AdsStartupTest, TheManagerEndsUpOnOneMediationObjectAndTheLimiterOfStepSix) {
    StartToolkit();
    AdManager* ads = Toolkit().adManager();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->IsReady());
    auto* mediation = dynamic_cast<ApplovingAds*>(ads->Interstitial());
    ASSERT_NE(mediation, nullptr);
    EXPECT_EQ(dynamic_cast<void*>(ads->Rewarded()), dynamic_cast<void*>(mediation));
    EXPECT_EQ(dynamic_cast<void*>(ads->Banner()), dynamic_cast<void*>(mediation));
    EXPECT_TRUE(mediation->IsBannerVisible()) << "the banner asked for in step 5";
    ASSERT_NE(ads->Limiter(), nullptr);
    EXPECT_EQ(ads->Limiter(), Toolkit().AdsLimiter());
    EXPECT_EQ(typeid(*ads->Limiter()), typeid(AdsLimiter)) << "no less-ads subscription is active";
    EXPECT_EQ(WexoToolKitContextTestAccess::AdsLimiters(*Toolkit()._context()).size(), 3u) << "the limiters of steps 2 and 6 all stay";
}

TEST_F(AdsStartupTest, ARewardedAdAtAPlacementPaysThroughTheSandboxAfterItIsWatched) {
    StartToolkit();
    std::vector<std::string> requests;
    EventsObserver::Instance().SubscribeToEvent("RewardedRequest", [&](EventPayload* p) { requests.push_back(payload::GetText(p, "ad_placement")); });
    int coins = 0;
    int closed = 0;
    Toolkit().adManager()->ShowRewardedAd("revive", [&] { coins += 50; }, [&] { ++closed; });
    EXPECT_EQ(requests, std::vector<std::string>{"ad_rewarded_revive"});
    EXPECT_TRUE(SandboxShowed("ShowRewardedAd("));
    EXPECT_EQ(coins, 0) << "nothing is paid before the ad was watched";
    Step(40, 0.1f);
    EXPECT_EQ(coins, 50);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdsStartupTest, TheFirstInterstitialWaitsForLevelTwoAndTheConsentCooldown) {
    StartToolkit();
    AdManager* ads = Toolkit().adManager();
    ads->ShowInterstitialAd("level_complete");
    EXPECT_FALSE(SandboxShowed("ShowInterstitial(")) << "no level started yet";
    EventsObserver::Instance().RaiseEvent("Start", EventPayload{{"level_number", 2}});
    // This edition's consent counts as applied in an earlier run: a 35 s cool-down, of which a new
    // limiter counts 30 s as already passed.
    // Start-up took under a second since the limiter of step 6 was made.
    Step(8, 0.5f);
    ads->ShowInterstitialAd("level_complete");
    EXPECT_FALSE(SandboxShowed("ShowInterstitial(")) << "about 34 s since the limiter's assumed last ad";
    Step(6, 0.5f);
    ads->ShowInterstitialAd("level_complete");
    EXPECT_TRUE(SandboxShowed("ShowInterstitial(")) << "more than 35 s";
}

} // namespace
} // namespace game::testing
