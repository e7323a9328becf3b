/*
 * Takes the Amazon and mock offers through the same script on the universal offer screen:
 * continue, a failed purchase, then a successful one. The typed suite runs the body once for each
 * offer type, so both must keep the same callback order and close the screen only on success.
 */
#include "game/WexoToolKit/Runtime/Core/SubscriptionsTestSupport.h"

#include "game/WexoToolKit/SDKImplementations/Amazon/AmazonSubscription.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockSubscription.h"
#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionViewsSetup.h"
#include "game/WexoToolKit/UIElements/Subscriptions/UniversalSubscriptionView.h"
#include "game/support/UniversalSubscriptionViewTestAccess.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

// The other store's and the doubles' offers: both run the real offer screen.
template <typename Offer>
class EditionSubscriptionsTest : public SubscriptionsTest {};

using EditionOffers = ::testing::Types<AmazonSubscription, MockSubscription>;
TYPED_TEST_SUITE(EditionSubscriptionsTest, EditionOffers);

TYPED_TEST(EditionSubscriptionsTest, TheOfferRunsTheRealOfferScreenFromContinueToAPurchase) {
    TypeParam offer;
    std::vector<std::string> outcomes;
    offer.ShowSubscription([&] { outcomes.push_back("closed"); }, [&] { outcomes.push_back("continue"); },
                           {SubscriptionViewPrefabs::UNIVERSAL_VIEW});
    auto* view = dynamic_cast<UniversalSubscriptionView*>(offer.View());
    ASSERT_NE(view, nullptr);
    // Clicks the subscribe button directly; the store's answers are then played by calling
    // `OnFailure` and `OnSuccess` by hand.
    UniversalSubscriptionViewTestAccess::Subscribe(*view).Get()->Clicked.Invoke();
    offer.OnFailure(std::nullopt);
    this->Step(10, 0.1f);
    EXPECT_EQ(outcomes, std::vector<std::string>{"continue"}) << "a failed purchase keeps the screen";
    offer.OnSuccess(ProductData(SubscriptionsTest::MAIN_SKU, ProductType::Subscription));
    this->Step(10, 0.1f);
    // "continue" is still there once, so the failed attempt and the success did not repeat it.
    // "closed" comes only after the success.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"continue", "closed"}));
    EXPECT_EQ(offer.View(), nullptr);
}

} // namespace
} // namespace game::testing
