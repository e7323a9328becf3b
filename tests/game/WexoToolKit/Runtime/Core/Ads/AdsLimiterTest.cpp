/*
 * Pins when AdsLimiter lets an ad through and how purchases replace the limiter in force. An
 * interstitial needs either a high enough level or enough played time, depending on the mode, and
 * also a passed cool-down whose length depends on the last ad and on consent. Stored overrides
 * take the place of the remote values and are picked up by limiters made later. Limiters follow
 * levels and ads through events, so each case makes its limiter first, then raises events, then
 * steps time. The last tests use a small catalogue to check which subscriptions bring in a
 * stricter limiter.
 */
#include "game/WexoToolKit/Runtime/Core/Ads/AdsTestSupport.h"

#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/Ads/AdsLimiter.h"
#include "game/WexoToolKit/Runtime/Core/Ads/AdsLimiterProvider.h"
#include "game/support/SubscriptionsManagerTestAccess.h"

#include "engine/storage/StoredSettings.h"

#include <nlohmann/json.hpp>

namespace game::testing {
namespace {

// Cases use a limiter of their own because level and last ad are remembered inside it and would
// carry over from one row to the next.
class AdsLimiterTest : public AdsTest {
protected:
    // A fresh limiter made now (the shared one of the fixture was made at time 0).
    AdsLimiter& Fresh() { return *context->AdoptLimiter(std::make_unique<AdsLimiter>()); }
};

TEST_F(AdsLimiterTest, InterstitialGatesByLevelCooldownAndLastAdKind) {
    struct Case {
        const char* label;
        int level;               // level number of the last "Start" heard; 0 for none
        const char* lastAd;      // "" (none since construction), "inter" or "rewarded"
        int secondsAfter;        // whole seconds stepped after construction or after the last ad
        bool consentApplied;
        bool appliedThisRun;
        bool expected;
    };
    // Defaults: inters_level 2, inters_cd 30, inters_cd_rv 30, bright_ad_multiplier 2, bright_ad_modifier 5.
    const Case cases[] = {
        {"no level heard yet", 0, "", 5, false, false, false},
        {"level 1 is below the first-interstitial level", 1, "", 5, false, false, false},
        {"level 2, a new limiter counts its last ad 30 s back", 2, "", 1, false, false, true},
        {"level 2, no second passed yet", 2, "", 0, false, false, false},
        {"exactly the cool-down after an interstitial", 2, "inter", 30, false, false, false},
        {"one second past the cool-down", 2, "inter", 31, false, false, true},
        {"first agreement in this run doubles it: 60 s", 2, "inter", 60, true, true, false},
        {"first agreement in this run doubles it: 61 s", 2, "inter", 61, true, true, true},
        {"consent from an earlier run adds 5: 35 s", 2, "inter", 35, true, false, false},
        {"consent from an earlier run adds 5: 36 s", 2, "inter", 36, true, false, true},
        {"after a rewarded ad the rewarded cool-down applies", 2, "rewarded", 31, true, true, true},
        {"after a rewarded ad, 30 s is not enough", 2, "rewarded", 30, true, true, false},
    };
    // The cool-down must be exceeded, not just reached, which is why cases come in pairs.
    // Agreement in this run gives 30 * 2 = 60, refused at 60 s and allowed at 61 s. Consent from
    // an earlier run gives 30 + 5 = 35, refused at 35 s and allowed at 36 s.
    for (const Case& c : cases) {
        consent->applied = c.consentApplied;
        // Removes what an earlier row may have stored about consent before the context is rebuilt.
        engine::StoredSettings::DeleteKey(MonetisationManager::UnderConsentKey);
        BuildContext(); // a fresh consent manager: nothing agreed in this run yet
        consent->applied = c.consentApplied;
        // Only this mark separates the doubled cool-down from the added 5 s; the consent itself is
        // applied in both cases.
        if (c.appliedThisRun) context->MonetizationManager->SetAppliedInThiSession();
        // Has to follow BuildContext and precede the events below, or the limiter would miss them.
        AdsLimiter& limiter = Fresh();
        if (c.level > 0) StartLevel(c.level);
        if (std::string(c.lastAd) == "inter") Raise("InterstitialHidden");
        // The rewarded cool-down is not lengthened by consent: 31 s is enough even with agreement
        // given in this run.
        if (std::string(c.lastAd) == "rewarded") Raise("RewardedHidden");
        Step(c.secondsAfter, SECOND);
        EXPECT_EQ(limiter.CanShowInter(), c.expected) << c.label;
    }
}

TEST_F(AdsLimiterTest, PlayedTimeModeStoresWholeSecondsAtEachCheckAndOpensAt150) {
    remote.bools["inters_uselvls"] = false;
    // Played time goes on from the stored value: 100 + 1 gives 101 at the first check, and 49 more
    // seconds give 150. No level is started, since this mode does not ask for one.
    engine::StoredSettings::SetInt("playedTime", 100);
    AdsLimiter& limiter = Fresh();
    Step(3, 0.5f); // 1.5 s: one whole second counted, the half dropped
    EXPECT_FALSE(limiter.CanShowInter());
    EXPECT_EQ(engine::StoredSettings::GetInt("playedTime"), 101);
    Step(49, SECOND);
    // The played-time limit is met at exactly 150 s, whereas a cool-down has to be exceeded.
    EXPECT_TRUE(limiter.CanShowInter()) << "150 s played, cool-down long passed";
    EXPECT_EQ(engine::StoredSettings::GetInt("playedTime"), 150);
}

TEST_F(AdsLimiterTest, StoredOverridesReplaceTheRemoteValuesAndSurviveARun) {
    struct Case {
        const char* label;
        const char* stored;  // the stored "interOverrideSettings" text
        int level;
        int playedSeconds;
        bool expected;
        // Defaults to true so that only the row with the damaged text has to say otherwise.
        bool overrideInForce = true;
    };
    // A field of -1 leaves the remote value in force. With minPlayedTime 40 the level no longer
    // matters: level 5 is refused at 39 s, while no level at all is allowed at 40 s. With
    // inters_cd 100, 31 s would pass the default of 30 but not the override.
    const Case cases[] = {
        {"a level override lowers the first level", R"({"minLevel":1,"minPlayedTime":-1,"inters_cd":-1,"inters_cd_rv":-1})", 1, 31, true},
        {"a played-time override forces played-time mode", R"({"minLevel":-1,"minPlayedTime":40,"inters_cd":-1,"inters_cd_rv":-1})", 5, 39, false},
        {"the played-time override opens at its seconds", R"({"minLevel":-1,"minPlayedTime":40,"inters_cd":-1,"inters_cd_rv":-1})", 0, 40, true},
        {"an override cool-down of 100", R"({"minLevel":-1,"minPlayedTime":-1,"inters_cd":100,"inters_cd_rv":-1})", 2, 31, false},
        {"a damaged text is ignored", "{not json", 2, 31, true, false},
    };
    for (const Case& c : cases) {
        // Played time is saved at checks in played-time mode, so without this the seconds of one
        // row would count in the next.
        engine::StoredSettings::DeleteKey("playedTime");
        // Stored before the limiter is made, because the limiter takes up the override at
        // construction.
        engine::StoredSettings::SetString("interOverrideSettings", c.stored);
        AdsLimiter& limiter = Fresh();
        if (c.level > 0) StartLevel(c.level);
        // Starts the cool-down at a known moment, so the seconds stepped are exactly those since
        // the last ad.
        Raise("InterstitialHidden");
        Step(c.playedSeconds, SECOND);
        EXPECT_EQ(limiter.CanShowInter(), c.expected) << c.label;
        EXPECT_EQ(limiter.IsInterOverride(), c.overrideInForce) << c.label;
    }
}

TEST_F(AdsLimiterTest, OverrideOperationsWriteTheStoredJsonAndResetDeletesIt) {
    AdsLimiter& limiter = Fresh();
    // The arguments are played time, interstitial cool-down and rewarded cool-down. The level is
    // not given and is stored as -1.
    limiter.OverrideInterSettingsPlayedTime(90, 45, 20);
    // Comparing parsed JSON keeps the test independent of key order and spacing.
    const nlohmann::json stored = nlohmann::json::parse(engine::StoredSettings::GetString("interOverrideSettings"));
    EXPECT_EQ(stored, nlohmann::json({{"minLevel", -1}, {"minPlayedTime", 90}, {"inters_cd", 45}, {"inters_cd_rv", 20}}));
    EXPECT_TRUE(Fresh().IsInterOverride()) << "the next limiter reads it";
    // Deletes the stored text instead of writing -1 into its fields, since a readable text would
    // still count as an override.
    limiter.ResetInterOverride();
    EXPECT_FALSE(engine::StoredSettings::HasKey("interOverrideSettings"));
    EXPECT_FALSE(Fresh().IsInterOverride());
}

TEST_F(AdsLimiterTest, BannerOverrideHidesTheBannerNowAndInLaterRuns) {
    // The banner has to be on screen first, so that the override can be seen to take it down
    // without another request.
    Ads().SetImplementation(ads, ads, ads);
    Ads().ShowBanner();
    ASSERT_TRUE(ads->bannerVisible);
    limiter->OverrideBannerSettings();
    EXPECT_FALSE(ads->bannerVisible);
    EXPECT_EQ(engine::StoredSettings::GetInt("bannerOverrideSettings"), 1);
    EXPECT_FALSE(Fresh().CanShowBanner()) << "a limiter of a later start";
    limiter->ResetBannerOverride();
    EXPECT_TRUE(ads->bannerVisible) << "asked to show again";
    EXPECT_TRUE(Fresh().CanShowBanner());
    engine::StoredSettings::SetInt("bannerOverrideSettings", 2);
    EXPECT_TRUE(Fresh().CanShowBanner()) << "only 1 suppresses";
}

TEST_F(AdsLimiterTest, RewardedAdsAreNeverLimited) {
    EXPECT_TRUE(Fresh().CanShowRW());
    // Both limiter classes agree with no level started and no second passed, so none of the
    // interstitial gates applies to rewarded ads.
    EXPECT_TRUE(AdsLimiterUnderSubscriptionInBoughtSession().CanShowRW());
}

// A catalogue with one less-ads entry whose store flag the test sets.
class LessAdsTest : public AdsLimiterTest {
protected:
    void SetUp() override {
        AdsLimiterTest::SetUp();
        // The first entry disables ads without being marked LessAds, so it shows that those flags
        // alone do not select a stricter limiter. Id, SKU and parent SKU of the second all differ,
        // which lets each kind of match be tested alone.
        SubscriptionsManagerTestAccess::SetCatalogue(
            *context->subscriptionManager,
            {{.Id = "subscription_main", .Sku = "sku_main", .DisableInter = true, .DisableBanner = true},
             {.Id = "less_ads", .Sku = "sku_less", .ParentSku = "parent_less", .LessAds = true}});
        Ads().SetImplementation(ads, ads, ads); // makes the limiter changer
    }
    // The store's flag of a subscription's catalogue product.
    static void SetActive(const std::string& sku) { engine::StoredSettings::SetInt(sku, 1); }
    // Only the SKU and the id vary between purchases; the other arguments are fixed filler for
    // these tests.
    static SubscriptionBoughtEventArgs Bought(const std::string& id, const std::string& sku) {
        return SubscriptionBoughtEventArgs(sku, "Subscription", 0, "shop", "button", id);
    }
};

TEST_F(LessAdsTest, StartUpPicksTheLessAdsCooldownOnlyWhenThatSubscriptionIsActive) {
    // typeid of the dereferenced pointer gives the dynamic type, so a derived limiter would not
    // pass for a plain AdsLimiter.
    EXPECT_EQ(typeid(*AdsLimiterProvider::GetLimiterDependOnActiveSubscription(context->subscriptionManager.get())), typeid(AdsLimiter));
    EXPECT_EQ(typeid(*AdsLimiterProvider::GetLimiterDependOnActiveSubscription(nullptr)), typeid(AdsLimiter));
    SetActive("sku_main");
    EXPECT_EQ(typeid(*AdsLimiterProvider::GetLimiterDependOnActiveSubscription(context->subscriptionManager.get())), typeid(AdsLimiter))
        << "only less-ads entries count";
    // sku_main stays active, so the less-ads entry has to be found although an active entry stands
    // before it in the catalogue.
    SetActive("sku_less");
    std::unique_ptr<AdsLimiter> chosen = AdsLimiterProvider::GetLimiterDependOnActiveSubscription(context->subscriptionManager.get());
    EXPECT_EQ(typeid(*chosen), typeid(AdsLimiterUnderSubscription));
    // 35 s in place of the usual 30 s. It too must be exceeded: refused at 35 s, allowed at 36 s.
    EXPECT_EQ(chosen->Cooldown()->Value(), 35);
    StartLevel(2);
    Raise("InterstitialHidden");
    Step(35, SECOND);
    EXPECT_FALSE(chosen->CanShowInter());
    Step(1, SECOND);
    EXPECT_TRUE(chosen->CanShowInter());
}

TEST_F(LessAdsTest, BuyingALessAdsSubscriptionStopsInterstitialsForTheRun) {
    struct Case {
        const char* label;
        SubscriptionBoughtEventArgs bought;
        bool replaced;
    };
    // Each matching row has one field that fits. "whatever" is no SKU of the catalogue, so the id
    // decides there, and the two SKU rows give no id.
    const Case cases[] = {
        {"another subscription", Bought("subscription_main", "sku_main"), false},
        {"by id", Bought("less_ads", "whatever"), true},
        {"by SKU", Bought("", "sku_less"), true},
        {"by parent SKU", Bought("", "parent_less"), true},
    };
    for (const Case& c : cases) {
        // Clears the flag set by the previous row and then puts the fixture's limiter back, so
        // that every row starts from the unreplaced state.
        engine::StoredSettings::DeleteKey("sku_less");
        Ads().SetAdsLimiter(limiter);
        // Set before the event is invoked, so the flag is already in place when the purchase is
        // handled.
        if (c.replaced) SetActive("sku_less"); // the store reports it active once bought
        context->subscriptionManager->OnSubscriptionBought.Invoke(c.bought);
        AdsLimiter* inForce = Ads().Limiter();
        EXPECT_EQ(inForce != limiter, c.replaced) << c.label;
        if (!c.replaced) continue;
        // The context and the ad manager must name the same limiter after the swap.
        EXPECT_EQ(context->AdsLimiter, inForce) << c.label;
        StartLevel(5);
        // Level 5 and 100 s satisfy the ordinary gates, as the old limiter confirms below. The
        // refusal therefore comes from the new limiter itself.
        Step(100, SECOND);
        EXPECT_FALSE(inForce->CanShowInter()) << c.label;
        EXPECT_TRUE(limiter->CanShowInter()) << "the replaced limiter still hears its events: " << c.label;
    }
}

TEST_F(LessAdsTest, AnEntryWithoutParentIsNotMatchedByAnEmptySku) {
    SubscriptionsManagerTestAccess::SetCatalogue(*context->subscriptionManager, {{.Id = "less_ads", .Sku = "sku_less", .LessAds = true}});
    // The less-ads subscription is active here, so a purchase wrongly matched to it would show up
    // as a replaced limiter.
    SetActive("sku_less");
    context->subscriptionManager->OnSubscriptionBought.Invoke(Bought("other_subscription", ""));
    EXPECT_EQ(Ads().Limiter(), limiter) << "a purchase of another subscription changes nothing";
}

} // namespace
} // namespace game::testing
