/*
 * Uses the partner edition's ad, start-up, review, offer and tracker classes directly, without
 * starting the toolkit. A class that should do nothing is judged by what it writes: the cases
 * compare the recorded toolkitLines and engineLines, so an extra or reordered message can fail
 * them. Callbacks are counted to show whether a show or an offer answered. The tracker case goes
 * through the edition choice instead, which is made by a static call and does not end with the
 * test object, so the fixture puts the Standard edition back.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/AnalyticsImplementationFactory.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/NoInternetTracker.h"
#include "game/WexoToolKit/Runtime/Core/ImplementationsFactory.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimAds.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimInit.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimRateUs.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimSubscription.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimTrackers.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/ZelkinInit.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/ZelkinListener.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace game::testing {
namespace {

class OmniShimTest : public ToolkitTest {
protected:
    void TearDown() override {
        // Without this reset a case that chose Zelkin would leave that edition in force for
        // whatever test runs next in the process.
        ImplementationsFactory::SelectEdition(ToolkitEdition::Standard);
        ToolkitTest::TearDown();
    }
};

TEST_F(OmniShimTest, NoAdIsEverAvailableAndEachQuestionIsNoted) {
    OmniShimAds ads;
    struct Case {
        const char* question;
        std::function<bool()> ask;
        // Null means the question must write nothing, which is how the banner rows differ from the
        // interstitial and rewarded ones.
        const char* line;
    };
    const char* interLine = "[OmniShim] Ad is not available! Type: Interstitial Result: False";
    const char* rewardedLine = "[OmniShim] Ad is not available! Type: Rewarded Result: False";
    const Case cases[] = {
        {"IsInterAvailable", [&] { return ads.IsInterAvailable("level_complete"); }, interLine},
        {"IsRewardedAvailable", [&] { return ads.IsRewardedAvailable("revive"); }, rewardedLine},
        {"IsRewardedVideoReady", [&] { return ads.IsRewardedVideoReady(); }, rewardedLine},
        {"IsBannerAvailable", [&] { return ads.IsBannerAvailable("banner"); }, nullptr},
        {"IsBannerVisible", [&] { return ads.IsBannerVisible(); }, nullptr},
    };
    // Checked before the loop, because the loop clears the list for each question and the creation
    // line would be lost.
    EXPECT_EQ(toolkitLines, std::vector<std::string>{"[OmniShim] OmniShimAds created"});
    for (const Case& c : cases) {
        toolkitLines.clear();
        EXPECT_FALSE(c.ask()) << c.question;
        // The whole list is compared, so a line written twice fails as well as a missing one.
        EXPECT_EQ(toolkitLines, c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{}) << c.question;
    }
}

TEST_F(OmniShimTest, ShowingAdsCallsNothingBackAndTheBannerOnlyNotesItself) {
    OmniShimAds ads;
    // Drops the creation line, so the final comparison holds just what the calls below write.
    toolkitLines.clear();
    int callbacks = 0;
    ads.ShowRewarded("revive", [&] { ++callbacks; }, [&] { ++callbacks; });
    ads.ShowInterstitial("level_complete");
    ads.ShowBanner();
    EXPECT_FALSE(ads.IsBannerVisible());
    ads.HideBanner();
    // Ten frames give a delayed callback time to arrive before the shared counter is read.
    Step(10);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(toolkitLines, (std::vector<std::string>{"[OmniShim] Show Banner", "[OmniShim] Hide Banner"}));
}

TEST_F(OmniShimTest, TheStartUpsCompleteAtOnceAndNameThemselves) {
    OmniShimInit wrapper;
    ZelkinInit store;
    EXPECT_TRUE(wrapper.InitializeAsync().IsCompleted());
    EXPECT_TRUE(store.InitializeAsync().IsCompleted());
    wrapper.DebugInitilize();
    store.DebugInitilize();
    // The whole list is compared, so the InitializeAsync calls must have written nothing here;
    // both lines come from DebugInitilize, in call order.
    EXPECT_EQ(engineLines, (std::vector<std::string>{"[SDKes] OmniShim Initilize", "[SDKes] Zelkin Initilize"}));
    EXPECT_FALSE(store.IsPurchaseInitialized()) << "the partner store never starts";
    EXPECT_EQ(store.GetStoreListener(), nullptr);
    ZelkinListener listener;
    EXPECT_FALSE(listener.IsInitialized());
    listener.SetIsInitialized(true);
    EXPECT_TRUE(listener.IsInitialized());
}

TEST_F(OmniShimTest, TheReviewRequestOnlyNotesItsCreation) {
    OmniShimRateUs rateUs;
    rateUs.ShowRateUS();
    // The creation line stands alone, so ShowRateUS itself adds nothing.
    EXPECT_EQ(toolkitLines, std::vector<std::string>{"[OmniShim] OmniShimRateUs created"});
}

TEST_F(OmniShimTest, AnOfferIsMadeFromItsTemplateBeforeTheShowIsNoted) {
    struct Case {
        const char* prefab;
        bool made;
    };
    // Builds a bare object with no offer screen on it, for the row that expects no view.
    engine::Prefab::Register("Test/PlainObject", [](engine::Transform* parent) { return engine::GameObject::Create("Plain", parent); });
    for (const Case& c : {Case{"Toolkit/Subscriptions/UniversalSubscriptionView", true}, Case{"Test/PlainObject", false}}) {
        toolkitLines.clear();
        // Made after the list is cleared, so that its creation line is the first one in it.
        OmniShimSubscription offer;
        int closed = 0;
        offer.ShowSubscription([&] { ++closed; }, nullptr, {c.prefab});
        EXPECT_EQ(offer.View() != nullptr, c.made) << c.prefab;
        // No frame is stepped, so for Test/PlainObject the closed callback has to run inside
        // ShowSubscription; a real screen leaves the count at 0 until it is closed.
        EXPECT_EQ(closed, c.made ? 0 : 1) << "a template without an offer screen counts as closed";
        // Stops here on an empty list, because front and back below need at least one element.
        ASSERT_FALSE(toolkitLines.empty());
        EXPECT_EQ(toolkitLines.front(), "[OmniShim] OmniShimSubscription created");
        EXPECT_EQ(toolkitLines.back(), "[OmniShim] Show Subscription");
    }
}

TEST_F(OmniShimTest, EachTrackerNameSelectsItsOwnTrackerOnlyWhileThePartnerEditionIsChosen) {
    std::vector<TrackersEnum> members;
    // A search with rfind from position 0 can match only at the start, so this gathers the members
    // whose names begin with OmniShim.
    for (const auto& entry : EnumNames(TrackersEnum{}).entries)
        if (entry.name.rfind("OmniShim", 0) == 0) members.push_back(static_cast<TrackersEnum>(entry.value));
    // Keeps the loop below from passing on an empty list; a new member with this prefix has to be
    // counted here too.
    ASSERT_EQ(members.size(), 18u);

    ImplementationsFactory::SelectEdition(ToolkitEdition::Zelkin);
    // The second choice is intended: registering the edition again must not double its trackers,
    // which the size check of 1 in the loop would show.
    ImplementationsFactory::SelectEdition(ToolkitEdition::Zelkin);
    for (TrackersEnum member : members) {
        const auto list = AnalyticsImplementationFactory::CreateTrackersFromSettings({member}, AnalyticsImplementationFactory::TrackersImplementations());
        ASSERT_EQ(list.size(), 1u) << EnumName(member) << ": chosen twice, registered once";
        const std::string type = typeid(*list.front()).name();
        // The text of a type name depends on the compiler, so the member's name is searched for
        // inside it instead of being compared whole.
        EXPECT_NE(type.find(EnumName(member)), std::string::npos) << EnumName(member) << " gave " << type;
    }

    ImplementationsFactory::SelectEdition(ToolkitEdition::Standard);
    // With Standard chosen the 18 partner names together give one DummyEventTracker, not 18 of
    // them and not an empty list.
    const auto list = AnalyticsImplementationFactory::CreateTrackersFromSettings(members, AnalyticsImplementationFactory::TrackersImplementations());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NE(dynamic_cast<DummyEventTracker*>(list.front().get()), nullptr);
}

} // namespace
} // namespace game::testing
