/*
 * Drives the mock ads through the buttons of their view and checks the exact order of bus events
 * and caller callbacks. SetUp registers the mock views and subscribes to the ad events; the
 * subscriptions and the Note callbacks write into one list, so a single comparison covers both. A
 * test requests an ad, presses a button on the shared view and reads the list. The offline cases
 * switch the reachability in ApplicationStatus before the request they are about.
 */
#include "../../ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockAds.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MocksSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// Every ad event on the bus as "name placement [availability]", with the caller's callbacks between them.
class MockAdsTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        RegisterMockViews();
        for (const char* name : {"InterstitialAvailabilityStatus", "InterstitialShown", "InterstitialHidden", "RewardedAvailabilityStatus",
                                 "RewardedShown", "RewardedHidden", "BannerShown", "BannerHidden"}) {
            // The lambda keeps the name pointer beyond the loop, which works because the names are
            // string literals.
            EventsObserver::Instance().SubscribeToEvent(name, [this, name](EventPayload* p) {
                std::string entry = std::string(name) + " " + payload::GetText(p, "ad_placement");
                // The suffix appears only when the payload carries the availability key, so a
                // status event reads "RewardedAvailabilityStatus revive true" while a close reads
                // "RewardedHidden revive".
                if (payload::Has(p, "ad_availability_status")) entry += payload::GetBool(p, "ad_availability_status") ? " true" : " false";
                record.push_back(entry);
            });
        }
    }

    static bool Shown(const engine::Ref<engine::GameObject>& view) { return view->activeSelf(); }
    static void Press(const engine::Ref<engine::Button>& button) { button->Clicked.Invoke(); }

    // Keeps the pointer, not a copy of the text, so pass a string literal or something else that
    // lives until the callback runs.
    std::function<void()> Note(const char* what) {
        return [this, what] { record.push_back(what); };
    }

    MockAds ads;
    std::vector<std::string> record;
};

TEST_F(MockAdsTest, TheRewardButtonCompletesThenReportsTheCloseBeforeTheCaller) {
    ads.ShowRewarded("revive", Note("completed"), Note("closed"));
    MockAdsView* view = ads.AdsView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view->rewardedView));
    Press(view->getRewardButton);
    // The whole list is compared, so this also pins what stays out of it: RewardedShown is
    // subscribed, yet no such entry is expected for a rewarded ad. The caller's completion comes
    // before the hidden event, and the caller's close comes after it.
    EXPECT_EQ(record, (std::vector<std::string>{"RewardedAvailabilityStatus revive true", "completed", "RewardedHidden revive", "closed"}));
    EXPECT_FALSE(Shown(view->rewardedView));
}

TEST_F(MockAdsTest, ClosingARewardedAdNeverCompletesIt) {
    ads.ShowRewarded("shop", Note("completed"), Note("closed"));
    Press(ads.AdsView()->closeRewardedButton);
    EXPECT_EQ(record, (std::vector<std::string>{"RewardedAvailabilityStatus shop true", "RewardedHidden shop", "closed"}));
}

TEST_F(MockAdsTest, OfflineTheRewardedAdClosesAtOnceAndItsViewStays) {
    ApplicationStatus::SetInternetReachable(false);
    ads.ShowRewarded("revive", Note("completed"), Note("closed"));
    // The caller still gets its close callback without a press, so a game waiting for the ad can
    // go on. Neither the completion nor a RewardedHidden event is expected here.
    EXPECT_EQ(record, (std::vector<std::string>{"RewardedAvailabilityStatus revive false", "closed"}));
    EXPECT_TRUE(Shown(ads.AdsView()->rewardedView)) << "the tester closes it";
    EXPECT_TRUE(Contains(toolkitLines, "[MockAds] Ad is not available! Type: Rewarded Result: False"));
    EXPECT_TRUE(Contains(toolkitLines, "[MockAds] Rewarded AD is not available! Placement ID: revive"));
}

TEST_F(MockAdsTest, AnInterstitialIsShownUntilClosedByHand) {
    ads.ShowInterstitial("level_complete");
    MockAdsView* view = ads.AdsView();
    EXPECT_TRUE(Shown(view->interstitialView));
    EXPECT_EQ(record, (std::vector<std::string>{"InterstitialAvailabilityStatus level_complete true", "InterstitialShown level_complete"}));
    // Drops the entries of the show, so the next comparison sees only what the button press
    // causes.
    record.clear();
    Press(view->closeInterstitialButton);
    EXPECT_EQ(record, (std::vector<std::string>{"InterstitialHidden level_complete"}));
    EXPECT_FALSE(Shown(view->interstitialView));
}

TEST_F(MockAdsTest, AnOfflineInterstitialKeepsTheEarlierCloseHandler) {
    ads.ShowInterstitial("level_complete");
    ApplicationStatus::SetInternetReachable(false);
    // This request fails, so it must not take over the close button. The view is still open for
    // level_complete, and the press below has to report that placement, not level_fail.
    ads.ShowInterstitial("level_fail");
    EXPECT_TRUE(Contains(toolkitLines, "[MockAds] Interstitial AD is not available! Placement ID: level_fail"));
    record.clear();
    Press(ads.AdsView()->closeInterstitialButton);
    EXPECT_EQ(record, (std::vector<std::string>{"InterstitialHidden level_complete"}));
}

TEST_F(MockAdsTest, TheBannerFollowsShowAndHide) {
    ads.ShowBanner();
    EXPECT_TRUE(ads.IsBannerVisible());
    EXPECT_TRUE(Shown(ads.AdsView()->bannerView));
    ads.HideBanner();
    EXPECT_FALSE(ads.IsBannerVisible());
    EXPECT_FALSE(Shown(ads.AdsView()->bannerView));
    // The trailing space is intended: the recorder writes the name, a space and the placement, and
    // the placement text is empty for banner events.
    EXPECT_EQ(record, (std::vector<std::string>{"BannerShown ", "BannerHidden "}));
}

// The pointer is taken after two different kinds of ad and compared with a later lookup. Living in
// the persistent scene is what keeps the view through a scene load; no scene is loaded here.
TEST_F(MockAdsTest, OneViewServesEveryShowAndSurvivesSceneLoads) {
    ads.ShowBanner();
    ads.ShowInterstitial("a");
    MockAdsView* view = ads.AdsView();
    EXPECT_EQ(view, ads.AdsView());
    EXPECT_EQ(view->gameObject()->scene(), engine::World::Instance().PersistentScene());
}

TEST_F(MockAdsTest, AvailabilityAsksForAKnownTypeAndTheNetwork) {
    struct Case {
        AdTypes type;
        bool online;
        bool available;
    };
    // Subscription and Consent are refused even online, which separates the type check from the
    // network check. Rewarded appears twice, and only the network differs between its two rows, so
    // the last row shows that being offline alone is enough to refuse.
    const Case cases[] = {{AdTypes::Banner, true, true},        {AdTypes::Interstitial, true, true}, {AdTypes::Rewarded, true, true},
                          {AdTypes::Subscription, true, false}, {AdTypes::Consent, true, false},     {AdTypes::Rewarded, false, false}};
    for (const Case& c : cases) {
        ApplicationStatus::SetInternetReachable(c.online);
        EXPECT_EQ(ads.IsAdAvaliable(c.type, "p"), c.available) << EnumName(c.type) << " online " << c.online;
    }
}

} // namespace
} // namespace game::testing
