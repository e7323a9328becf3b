/*
 * Starts the whole toolkit on its mock edition and goes through the ad and purchase managers
 * instead of calling the mocks directly. The mock views are found in the persistent scene, their
 * buttons are pressed, and frames are stepped before the caller's callbacks are checked.
 */
#include "../../ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/ImplementationsFactory.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockAds.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockPurchaseProvider.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MocksSetup.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// The toolkit started on the test doubles: the managers work with them unchanged.
class MockEditionStartupTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        RegisterMockViews();
        // The edition has to be chosen before the start below, and the mock views registered,
        // since the start builds on both.
        ImplementationsFactory::SelectEdition(ToolkitEdition::Mock);
        Toolkit().Initilize(nullptr).Forget();
        // The start was launched without awaiting it, so steps are run until the toolkit reports
        // itself ready, with 120 as the limit. A failure here skips the test body, but TearDown
        // still runs.
        ASSERT_TRUE(StepUntil([&] { return Toolkit().wasInitialized(); }, 120));
    }
    void TearDown() override {
        // The choice is static and would carry over into later tests, so it is put back before the
        // base class tears down.
        ImplementationsFactory::SelectEdition(ToolkitEdition::Standard);
        ToolkitTest::TearDown();
    }

    // Looks only at components on the root objects themselves, not at their children, and gives
    // null when no root has one.
    template <typename View>
    static View* FindView() {
        for (engine::GameObject* root : engine::World::Instance().PersistentScene()->GetRootGameObjects())
            if (View* view = root->GetComponent<View>()) return view;
        return nullptr;
    }
};

TEST_F(MockEditionStartupTest, ARewardedAdOfTheManagerIsWatchedOnTheMockView) {
    std::vector<std::string> calls;
    Toolkit().adManager()->ShowRewardedAd("revive", [&] { calls.push_back("completed"); }, [&] { calls.push_back("closed"); });
    MockAdsView* view = FindView<MockAdsView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->rewardedView->activeSelf());
    view->getRewardButton->Clicked.Invoke();
    Step(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"completed", "closed"}));
}

TEST_F(MockEditionStartupTest, AStorePurchaseOfTheManagerIsConfirmedInTheMockDialog) {
    const std::string sku = "com.wexogames.coilfray_bonus_time";
    ASSERT_TRUE(Toolkit().PurchaseManager()->IsProductAvailable(sku));
    std::vector<std::string> calls;
    Toolkit().PurchaseManager()->BuyProduct(
        sku, [&](const std::optional<ProductData>& p) { calls.push_back("success " + p->productId); },
        [&](const std::optional<ProductData>&) { calls.push_back("failure"); });
    MockPurchaseView* dialog = FindView<MockPurchaseView>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleText->text(), sku);
    dialog->buyButton->Clicked.Invoke();
    Step(5);
    EXPECT_EQ(calls, std::vector<std::string>{"success " + sku});
    EXPECT_TRUE(Toolkit().PurchaseManager()->IsProductPurchased(sku));
}

} // namespace
} // namespace game::testing
