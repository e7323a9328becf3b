/*
 * Follows a show request through AdManager: the availability switch, the limiter and the
 * subscription offer may each stop it, and what passes is announced as an event and then handed to
 * the ad implementation. The implementation is a recording fake, so the tests read what reached it
 * and play the end of an ad by calling the stored callbacks themselves. Interstitials need a level
 * and a passed cool-down before any other gate can be observed, which is why tests open those
 * gates first. Limiters learn levels from events, so a replacement limiter has to exist before the
 * level it should know about is started.
 */
#include "game/WexoToolKit/Runtime/Core/Ads/AdsTestSupport.h"

#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/Ads/AdPlacementNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Ads/AdsLimiter.h"

#include "engine/storage/StoredSettings.h"

namespace game::testing {
namespace {

// An ad manager whose limiter allows everything the test has not switched off, so the manager's own
// gates are what decides.
class AdManagerTest : public AdsTest {
protected:
    // The fixture is set up first, then the fake takes all three implementation slots, so every
    // kind of request is recorded in one object.
    void SetUp() override {
        AdsTest::SetUp();
        Ads().SetImplementation(ads, ads, ads);
    }

    // Lets the default limiter allow interstitials: level 2 reached, one second past the cool-down.
    void OpenInterstitialGates() {
        StartLevel(2);
        // A new limiter counts its last ad as 30 s ago, so a single second makes 31 and passes the
        // 30 s cool-down.
        Step(1, SECOND);
    }
};

TEST_F(AdManagerTest, PlacementsCarryTheirTypePrefixExactlyOnce) {
    struct Case {
        const char* id;
        AdTypes type;
        const char* expected;
    };
    // The prefix is looked for anywhere in the id, so "x_ad_interstitial_y" stays as it is. Only
    // the prefix of the requested type counts: an interstitial id asked for as rewarded gets a
    // second prefix in front. Banner and subscription ids get none.
    const Case cases[] = {
        {"revive", AdTypes::Rewarded, "ad_rewarded_revive"},
        {"level_complete", AdTypes::Interstitial, "ad_interstitial_level_complete"},
        {"ad_rewarded_revive", AdTypes::Rewarded, "ad_rewarded_revive"},
        {"x_ad_interstitial_y", AdTypes::Interstitial, "x_ad_interstitial_y"},
        {"ad_interstitial_revive", AdTypes::Rewarded, "ad_rewarded_ad_interstitial_revive"},
        {"revive", AdTypes::Banner, "revive"},
        {"revive", AdTypes::Subscription, "revive"},
    };
    for (const Case& c : cases) EXPECT_EQ(AdPlacementNameCreator::GetPlacementName(c.id, c.type), c.expected) << c.id;
}

TEST_F(AdManagerTest, AcceptedRequestsAnnounceThePrefixedPlacementThenReachTheImplementation) {
    auto& rewardedRequests = Record("RewardedRequest");
    auto& interRequests = Record("InterstitialRequest");
    // Runs while the event is being raised. The fake's list must still be empty then, which proves
    // the order of announcement and request.
    EventsObserver::Instance().SubscribeToEvent("RewardedRequest", [&](EventPayload*) { EXPECT_TRUE(ads->rewarded.empty()) << "announced first"; });
    // Needed for the interstitial only; rewarded ads are not held back by level or cool-down.
    OpenInterstitialGates();

    Ads().ShowRewardedAd("revive", nullptr, nullptr);
    Ads().ShowInterstitialAd("level_fail");

    ASSERT_EQ(rewardedRequests.size(), 1u);
    EXPECT_EQ(payload::GetText(&rewardedRequests[0], "ad_placement"), "ad_rewarded_revive");
    ASSERT_EQ(ads->rewarded.size(), 1u);
    EXPECT_EQ(ads->rewarded[0].placement, "ad_rewarded_revive");
    ASSERT_EQ(interRequests.size(), 1u);
    EXPECT_EQ(payload::GetText(&interRequests[0], "ad_placement"), "ad_interstitial_level_fail");
    EXPECT_EQ(ads->interstitials, std::vector<std::string>{"ad_interstitial_level_fail"});
    EXPECT_TRUE(Contains(toolkitLines, "Show Rewarded with placement id = ad_rewarded_revive"));
}

TEST_F(AdManagerTest, RewardIsGrantedOnlyWhenTheAdCompletes) {
    int granted = 0;
    int closed = 0;
    Ads().ShowRewardedAd("lobby_coins", [&] { ++granted; }, [&] { ++closed; });
    // A second request with the same callbacks gives two independent records, one to close early
    // and one to complete.
    Ads().ShowRewardedAd("lobby_coins", [&] { ++granted; }, [&] { ++closed; });
    ASSERT_EQ(ads->rewarded.size(), 2u);
    ads->rewarded[0].closed(); // closed early: no reward
    EXPECT_EQ(granted, 0);
    ads->rewarded[1].completed();
    // Closing follows completion, so the closed callback runs for both ads while the reward is
    // counted for one.
    ads->rewarded[1].closed();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(closed, 2);
}

TEST_F(AdManagerTest, RefusedRequestsRaiseNothingAndCallNothingBack) {
    auto& interRequests = Record("InterstitialRequest");
    auto& rewardedRequests = Record("RewardedRequest");
    bool calledBack = false;
    // Level 0 and no time passed: the limiter refuses the interstitial.
    Ads().ShowInterstitialAd("level_complete");
    // Opens level and cool-down so that the next refusals can come only from the switches.
    OpenInterstitialGates();
    Ads().ChangeAdAvailability(AdTypes::Interstitial, false);
    Ads().ChangeAdAvailability(AdTypes::Rewarded, false);
    Ads().ShowInterstitialAd("level_complete");
    Ads().ShowRewardedAd("revive", [&] { calledBack = true; }, [&] { calledBack = true; });

    EXPECT_TRUE(interRequests.empty());
    EXPECT_TRUE(rewardedRequests.empty());
    EXPECT_TRUE(ads->interstitials.empty());
    EXPECT_TRUE(ads->rewarded.empty());
    EXPECT_FALSE(calledBack);
    // The log line is missing too, so a refused request leaves no trace of having been shown.
    EXPECT_FALSE(Contains(toolkitLines, "Show Interstitial"));
}

TEST_F(AdManagerTest, SwitchedOffInterstitialsStillConsultTheLimiterFirst) {
    remote.bools["inters_uselvls"] = false; // played-time mode: every consultation stores the played time
    Step(5, SECOND);
    Ads().ChangeAdAvailability(AdTypes::Interstitial, false);
    Ads().ShowInterstitialAd("level_complete");
    // The fallback of -1 would appear if nothing had been stored. Finding 5 shows that the limiter
    // was asked although the switch was already off, so moving the switch check in front would
    // stop played time from being saved here.
    EXPECT_EQ(engine::StoredSettings::GetInt("playedTime", -1), 5);
    EXPECT_TRUE(ads->interstitials.empty());
}

TEST_F(AdManagerTest, TheBeforeLevelOfferTakesPrecedenceOnlyAtItsPlacement) {
    context->subscriptionManager->SetImplementation(std::make_unique<DummySubscription>());
    OpenInterstitialGates();
    ReachSessionLevel(3); // the offer is due on every third level of the run
    // Clears the 30 s cool-down, so the missing interstitial is due to the offer and not to the
    // limiter.
    Step(31, SECOND);
    Ads().ShowInterstitialAd("before_level");
    EXPECT_TRUE(ads->interstitials.empty()) << "the offer is due instead";
    // Same level and same moment, only another placement: the offer does not block it.
    Ads().ShowInterstitialAd("level_complete");
    EXPECT_EQ(ads->interstitials, std::vector<std::string>{"ad_interstitial_level_complete"});

    // 4 is not a multiple of 3, so no offer is due and the same placement now shows its ad.
    StartLevel(4);
    Step(31, SECOND);
    Ads().ShowInterstitialAd("before_level");
    EXPECT_EQ(ads->interstitials.back(), "ad_interstitial_before_level") << "no offer at level 4";
}

TEST_F(AdManagerTest, BannerFollowsItsSwitchTheLimiterAndOfferScreens) {
    Ads().ShowBanner();
    EXPECT_TRUE(ads->bannerVisible);

    Raise("SubscriptionShown", {{"hide_banner", false}});
    EXPECT_TRUE(ads->bannerVisible) << "hide_banner false leaves it";
    Raise("SubscriptionShown", {{"hide_banner", true}});
    EXPECT_FALSE(ads->bannerVisible);
    // The end of the offer asks for the banner again, and that request passes through the same
    // gates as any other.
    Raise("SubscriptionHidden");
    EXPECT_TRUE(ads->bannerVisible) << "shown again after the offer";

    // Switching off acts at once on a banner already on screen, without a call to HideBanner.
    Ads().ChangeAdAvailability(AdTypes::Banner, false);
    EXPECT_FALSE(ads->bannerVisible);
    EXPECT_FALSE(Ads().IsBannerEnabled());
    Raise("SubscriptionHidden");
    EXPECT_FALSE(ads->bannerVisible) << "the switch holds it off";

    // Stored before the new limiter is made, as a later start would find it.
    engine::StoredSettings::SetInt("bannerOverrideSettings", 1);
    Ads().SetAdsLimiter(context->AdoptLimiter(std::make_unique<AdsLimiter>()));
    Ads().ChangeAdAvailability(AdTypes::Banner, true);
    // IsBannerEnabled reports the switch alone, so it can be true while the limiter keeps the
    // banner hidden.
    EXPECT_TRUE(Ads().IsBannerEnabled());
    EXPECT_FALSE(ads->bannerVisible) << "the banner override keeps it hidden";
    Ads().HideBanner();
    EXPECT_FALSE(ads->bannerVisible);
}

TEST_F(AdManagerTest, AvailabilityAsksTheSwitchTheImplementationAndTheLimiter) {
    struct Case {
        const char* label;
        AdTypes type;
        bool switchOn;
        bool implementationHasAd;
        bool limiterOpen;
        bool expected;
    };
    // Each refused rewarded, interstitial or banner row turns one input off. Consent is refused
    // with all inputs on, because it is no ad to be shown.
    const Case cases[] = {
        {"rewarded, all yes", AdTypes::Rewarded, true, true, true, true},
        {"rewarded, switched off", AdTypes::Rewarded, false, true, true, false},
        {"rewarded, none loaded", AdTypes::Rewarded, true, false, true, false},
        {"interstitial, all yes", AdTypes::Interstitial, true, true, true, true},
        {"interstitial, limiter closed", AdTypes::Interstitial, true, true, false, false},
        {"banner, all yes", AdTypes::Banner, true, true, true, true},
        {"banner, overridden", AdTypes::Banner, true, true, false, false},
        {"consent", AdTypes::Consent, true, true, true, false},
    };
    StartLevel(2);
    for (const Case& c : cases) {
        engine::StoredSettings::DeleteKey("bannerOverrideSettings");
        // Closes the limiter for banners. Interstitials are closed differently: the new limiter is
        // not told of a level.
        if (!c.limiterOpen) engine::StoredSettings::SetInt("bannerOverrideSettings", 1);
        // Made after the StartLevel(2) above the loop, so it has not heard that level and refuses
        // interstitials until the call below repeats it.
        AdsLimiter* fresh = context->AdoptLimiter(std::make_unique<AdsLimiter>());
        if (c.limiterOpen) StartLevel(2);
        Step(1, SECOND);
        Ads().SetAdsLimiter(fresh);
        ads->available = c.implementationHasAd;
        Ads().ChangeAdAvailability(c.type, c.switchOn);
        EXPECT_EQ(Ads().IsAdAvailable(c.type, "any"), c.expected) << c.label;
        // The manager is shared by all rows, so a switch left off would spoil a later row of the
        // same type.
        Ads().ChangeAdAvailability(c.type, true);
    }
}

} // namespace
} // namespace game::testing
