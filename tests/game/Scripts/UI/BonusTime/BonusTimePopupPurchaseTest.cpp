/*
 * Buys the bonus-time product through its popup, on a fake store that answers only when the test
 * tells it to. SetUp installs the store before it builds the popup, then opens the popup and waits
 * until it takes input. Between the click and Complete or Fail the purchase is pending, which lets
 * the tests look at that state.
 */
#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Components/PurchaseableEntities/FakeToolkitStore.h"
#include "game/Scripts/UI/ScreenUnitFixture.h"

#include "game/Components/IapShop/BonusTimeProductConfig.h"
#include "game/Scripts/UI/BonusTime/BonusTimePopup.h"
#include "game/Scripts/UI/GameScreensConfig.h"
#include "game/Scripts/UI/GameScreensSetup.h"

#include "engine/ui/Text.h"

using namespace game;

namespace {

// The bonus-time offer on a store that sells the product under its store id.
class BonusTimePopupPurchaseTest : public screenstest::ScreenUnitFixture {
protected:
    static constexpr const char* STORE_ID = "com.wexogames.coilfray_bonus_time";

    void SetUp() override {
        ScreenUnitFixture::SetUp();
        store = std::make_shared<fakestore::Provider>();
        // The product must be known to the store before the popup asks for its price.
        store->products.insert(STORE_ID);
        fakestore::Install(store);
        popup = Build<BonusTimePopup>(&GameScreensSetup::BuildBonusTimePopup);
        // Subscribed before the popup opens, so no close can be missed.
        config->bonusTimePopupClosedEvent->Subscribe([this] { ++closes; });
        config->bonusTimePopupEvent->Raise();
        ASSERT_TRUE(StepUntil([this] { return popup->canvasGroup()->interactable(); }, 100));
    }

    std::shared_ptr<fakestore::Provider> store;
    BonusTimePopup* popup = nullptr;
    int closes = 0;
};

TEST_F(BonusTimePopupPurchaseTest, ThePopupShowsTheStorePriceAndBuysTheProductUnderItsStoreIdOnce) {
    EXPECT_EQ(popup->priceText->text(), "1.99 USD");
    ClickThrough(popup->buyButton.Get());
    ClickThrough(popup->buyButton.Get());
    ASSERT_EQ(store->purchases.size(), 1u) << "a second press while the store works buys nothing more";
    EXPECT_EQ(store->purchases[0].sku, STORE_ID);
    EXPECT_TRUE(popup->isOpen()) << "open until the store answers";
    store->Complete();
    // The popup counts as closed at once, but the closed event is checked only after 0.6 seconds
    // have passed.
    EXPECT_FALSE(popup->isOpen());
    StepSeconds(0.6f);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(config->bonusTimeProductConfig->IsPurchased()) << "the level loop finds the product owned";
}

TEST_F(BonusTimePopupPurchaseTest, ARefusedPurchaseClosesThePopupWithTheProductStillNotOwned) {
    ClickThrough(popup->buyButton.Get());
    // A refusal closes the popup just as a success does; only the ownership of the product tells
    // the two apart.
    store->Fail();
    StepSeconds(0.6f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(config->bonusTimeProductConfig->IsPurchased());
}

} // namespace
