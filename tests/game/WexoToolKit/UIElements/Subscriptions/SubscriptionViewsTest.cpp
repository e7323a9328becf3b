/*
 * Runs the offer screens, the closable banner and the scale animation as a player would meet them,
 * in simulated time. Offers are opened through UniversalSubscription, whose two callbacks append
 * to one list, so a test can check which outcomes came, in what order and how often. Banner tests
 * raise ad events and answer purchases through the fixture's store. Several outcomes arrive only
 * after a delay, so the tests check just before and just after it.
 */
#include "game/WexoToolKit/Runtime/Core/SubscriptionsTestSupport.h"

#include "game/WexoToolKit/Runtime/Core/Subscriptions/UniversalSubscription.h"
#include "game/WexoToolKit/UIElements/Subscriptions/ClosableBanner.h"
#include "game/WexoToolKit/Runtime/Core/ExternalLink.h"
#include "game/WexoToolKit/UIElements/Subscriptions/PrivacySubscriptionView.h"
#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionViewsSetup.h"
#include "game/WexoToolKit/UIElements/Subscriptions/UniversalScaleAnimation.h"
#include "game/WexoToolKit/UIElements/Subscriptions/UniversalSubscriptionView.h"
#include "game/support/ClosableBannerTestAccess.h"
#include "game/support/UniversalScaleAnimationTestAccess.h"
#include "game/support/UniversalSubscriptionViewTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// Holds the offer and its recorded outcomes for one test. The callbacks capture the fixture, so
// outcomes may still be added on later frames, after Show has returned.
class SubscriptionViewsTest : public SubscriptionsTest {
protected:
    // Shows `prefab` through the offer implementation of this edition, recording its outcomes.
    SubscriptionView* Show(const char* prefab) {
        // The result is null when the prefab gives no usable offer view, and callers check for
        // that before using it.
        offer.ShowSubscription([this] { outcomes.push_back("closed"); }, [this] { outcomes.push_back("continue"); }, {prefab});
        return offer.View();
    }
    // Steps frames of 0.05 s until `seconds` of game time have passed.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    UniversalSubscription offer;
    std::vector<std::string> outcomes;
};

// Brackets the closing delay: nothing is reported by 0.45 s, and exactly one "closed" by 0.55 s.
TEST_F(SubscriptionViewsTest, NoThanksClosesTheUniversalOfferOnlyAfterItsDelay) {
    auto* view = dynamic_cast<UniversalSubscriptionView*>(Show(SubscriptionViewPrefabs::UNIVERSAL_VIEW));
    ASSERT_NE(view, nullptr);
    // Taken while the screen exists, because the view pointer can't be used to ask whether its
    // object has been destroyed.
    engine::Ref<engine::GameObject> object(view->gameObject());
    EXPECT_EQ(UniversalSubscriptionViewTestAccess::HolderTransform(*view).Get()->localScale().x, 0.0f) << "the panel appears from nothing";
    view->OnNoThanksClicked();
    view->OnCloseClicked(); // a second request while closing changes nothing
    StepSeconds(0.45f);
    EXPECT_TRUE(outcomes.empty()) << "not at the press";
    StepSeconds(0.1f);
    EXPECT_EQ(outcomes, std::vector<std::string>{"closed"});
    Step();
    EXPECT_FALSE(object.IsAlive());
}

// Follows one offer through a press, a failed purchase and a successful one. Failure must leave it
// open and usable; success closes it after the same delay as a refusal.
TEST_F(SubscriptionViewsTest, SubscribeContinuesAndAFailedPurchaseLeavesTheScreenUsable) {
    auto* view = dynamic_cast<UniversalSubscriptionView*>(Show(SubscriptionViewPrefabs::UNIVERSAL_VIEW));
    ASSERT_NE(view, nullptr);
    UniversalSubscriptionViewTestAccess::Subscribe(*view).Get()->Clicked.Invoke();
    EXPECT_EQ(outcomes, std::vector<std::string>{"continue"});
    // Locks the screen by hand, so that the check after OnFailure shows the failure itself
    // unlocked it.
    UniversalSubscriptionViewTestAccess::CanvasGroup(*view).Get()->SetInteractable(false);
    offer.OnFailure(std::nullopt);
    EXPECT_TRUE(UniversalSubscriptionViewTestAccess::CanvasGroup(*view).Get()->interactable());
    // A full second is longer than the closing delay, so a close wrongly started by the failure
    // would have been recorded by now.
    StepSeconds(1.0f);
    EXPECT_EQ(outcomes, std::vector<std::string>{"continue"}) << "still open";
    offer.OnSuccess(ProductData("sku", ProductType::Subscription));
    StepSeconds(0.55f);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"continue", "closed"}));
}

// Covers two ways to have no offer: a prefab that builds an object without a view, and a name that
// was not registered. Both report "closed" without a frame passing, so a caller waiting for an
// outcome is not left hanging.
TEST_F(SubscriptionViewsTest, ATemplateWithoutAnOfferScreenCountsAsClosedAtOnce) {
    engine::Prefab::Register("Test/NotAnOffer", [](engine::Transform* parent) { return engine::GameObject::Create("Plain", parent); });
    EXPECT_EQ(Show("Test/NotAnOffer"), nullptr);
    EXPECT_EQ(Show("Test/Missing"), nullptr);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"closed", "closed"}));
}

// Samples the close button on its way in: scale 0 after about 0.9 s, partly grown at about 1.25 s
// and full size at about 1.65 s.
TEST_F(SubscriptionViewsTest, ThePrivacyOfferShowsTheWeeklyPriceAndGrowsItsCloseButtonLate) {
    auto* view = dynamic_cast<PrivacySubscriptionView*>(Show(SubscriptionViewPrefabs::PRIVACY_VIEW));
    ASSERT_NE(view, nullptr);
    engine::Transform* close = view->closeButton.Get()->transform();
    Step();
    EXPECT_EQ(view->priceText.Get()->text(), "4.99 USD/Week");
    StepSeconds(0.9f);
    EXPECT_EQ(close->localScale().x, 0.0f) << "hidden during the close delay";
    StepSeconds(0.35f);
    EXPECT_GT(close->localScale().x, 0.0f);
    EXPECT_LT(close->localScale().x, 1.0f);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(close->localScale().x, 1.0f);
    // No frame runs between the two calls, so the second reaches a view that has already reported
    // its closing and must add no further outcome.
    view->OnClickCloseButton();
    view->OnClickCloseButton();
    EXPECT_EQ(outcomes, std::vector<std::string>{"closed"}) << "closing is immediate and happens once";
}

TEST_F(SubscriptionViewsTest, ThePrivacyLinksOpenOnlyWebAddresses) {
    std::vector<std::string> opened;
    // Replaces the shared opener, so addresses are recorded instead of opened. The lambda refers
    // to the local list, so it has to be removed before the test returns.
    ExternalLink::SetOpener([&](const std::string& url) { opened.push_back(url); });
    auto* view = dynamic_cast<PrivacySubscriptionView*>(Show(SubscriptionViewPrefabs::PRIVACY_VIEW));
    ASSERT_NE(view, nullptr);
    Step();
    view->privacyPolicyLink = "https://wexogames.example/privacy";
    // A file address stands for the schemes that must be refused; only the https one may reach the
    // opener.
    view->termsOfServiceLink = "file:///etc/passwd";
    view->OnClickPrivacyButton();
    view->OnClickTermsOfServiceButton();
    EXPECT_EQ(opened, std::vector<std::string>{"https://wexogames.example/privacy"});
    ExternalLink::SetOpener(nullptr);
}

// Banner events switch a content object on and off while the component stays in place to hear the
// next event. Ownership counts when the banner shows: the same event that revealed the content
// earlier leaves it hidden once the product is owned.
TEST_F(SubscriptionViewsTest, TheClosableBannerFollowsTheBannerUnlessBannersAreBoughtOff) {
    engine::GameObject* made = engine::Prefab::Instantiate(SubscriptionViewPrefabs::CLOSABLE_BANNER);
    auto* banner = made->GetComponent<ClosableBanner>();
    engine::GameObject* content = ClosableBannerTestAccess::Content(*banner).Get();
    EXPECT_FALSE(content->activeSelf()) << "hidden until the banner shows";
    Raise("BannerShown");
    EXPECT_TRUE(content->activeSelf());
    Raise("BannerHidden");
    EXPECT_FALSE(content->activeSelf());
    store->owned = {BANNER_SKU};
    Raise("BannerShown");
    EXPECT_FALSE(content->activeSelf()) << "the banner subscription is active";
}

TEST_F(SubscriptionViewsTest, TheClosableBannerButtonBuysTheBannerSubscriptionAndGoesWithIt) {
    // The banner is destroyed after the purchase, so it is held through a reference that can
    // report this.
    engine::Ref<engine::GameObject> made(engine::Prefab::Instantiate(SubscriptionViewPrefabs::CLOSABLE_BANNER));
    auto* banner = made.Get()->GetComponent<ClosableBanner>();
    ClosableBannerTestAccess::CloseButton(*banner).Get()->Clicked.Invoke();
    // The press only starts the purchase, which stays open until the store answers below. The
    // placement and view name are therefore checked while it is pending.
    ASSERT_EQ(store->purchases.size(), 1u);
    EXPECT_EQ(store->purchases[0].sku, BANNER_SKU);
    EXPECT_EQ(Subs().CurrentSubData()->Placement, "banner_close_button");
    EXPECT_EQ(Subs().CurrentSubData()->ViewName, "button") << "the purchase records its own context";
    store->Answer(true);
    Step();
    // Success removes the button's object and turns off banners alone; the other ad kind stays
    // enabled.
    EXPECT_FALSE(made.IsAlive());
    EXPECT_FALSE(Ads().IsBannerEnabled());
    EXPECT_TRUE(Ads().IsInterEnabled());
}

// One loop ends at the enlarged scale of 1.1; two loops go up and come back, ending at 1.0.
TEST_F(SubscriptionViewsTest, TheScaleAnimationEndsWhereItsLoopsSay) {
    struct Case {
        int loops;
        float endScale;
    };
    for (const Case& c : {Case{1, 1.1f}, Case{2, 1.0f}}) {
        engine::GameObject* object = engine::GameObject::Create("Pulse");
        auto* animation = object->AddComponent<UniversalScaleAnimation>();
        UniversalScaleAnimationTestAccess::SetLoops(*animation, c.loops);
        UniversalScaleAnimationTestAccess::SetDuration(*animation, 0.2f);
        int completed = 0;
        animation->OnAnimationComplete.Subscribe([&] { ++completed; });
        animation->Play();
        // Long enough for two loops of 0.2 s with time to spare, so the count also shows that
        // completion is reported once and not repeated.
        StepSeconds(1.0f);
        EXPECT_EQ(completed, 1) << c.loops;
        EXPECT_NEAR(object->transform()->localScale().x, c.endScale, 1e-4f) << c.loops;
        animation->Restart();
        // One frame of 0.05 s is shorter than the 0.2 s duration, so the replay can't have
        // completed a second time yet.
        Step(1, 0.05f);
        EXPECT_LT(completed, 2) << "a restart plays it again";
        // The handler refers to this round's counter, so the object is destroyed before the
        // counter goes out of scope.
        engine::GameObject::Destroy(object);
        Step();
    }
}

} // namespace
} // namespace game::testing
