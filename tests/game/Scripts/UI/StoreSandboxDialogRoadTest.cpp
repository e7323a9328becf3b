/*
 * Boots the game from its Bootstrap scene, waits for the start-up subscription offer and buys
 * through the sandbox store's dialog. SetUp keeps the offer and the gem currency in members; the
 * tests then open the dialog with PressSubscribe and step the engine until the outcome shows.
 * Results are read from the purchase manager's subscription state, the gem balance and, after a
 * cancel, the PurchaseFailed event. The last test buys nothing and measures the dialog's texts
 * instead.
 */
#include "game/Scripts/UI/ScreensFixture.h"

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"

#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/InputBlockView.h"
#include "game/WexoToolKit/UIElements/Subscriptions/UniversalSubscriptionView.h"
#include "game/support/UniversalSubscriptionViewTestAccess.h"

#include "sdk/StoreSandbox.h"
#include "sdk/StoreSandboxDialog.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace screenstest {
namespace {

constexpr const char* MAIN_SKU = "com.wexogames.coilfray_subscription_main";

// A run of the game from "Bootstrap": the store asks the player to confirm each purchase in its own
// dialog, with the product's name and price, and the game hears a cancel as a cancelled purchase.
class StoreSandboxDialogRoadTest : public ScreensFixture {
protected:
    // The outcome is switched to Ask before the scene loads, so it already holds during start-up.
    // The offer is awaited first because the lobby state comes up behind it. A fatal failure here
    // makes GoogleTest skip the test body, so the tests can use offer and gems without null
    // checks.
    void SetUp() override {
        ScreensFixture::SetUp();
        sdk::StoreSandbox::Options().purchase = sdk::SandboxPurchaseOutcome::Ask;
        ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
        ASSERT_TRUE(StepUntil([] { return testsupport::OfferOnScreen() != nullptr; }, 1500)) << "the start-up offer";
        // The cast gives null when the offer on screen is another kind of view, and the next check
        // then stops the set-up.
        offer = dynamic_cast<game::UniversalSubscriptionView*>(testsupport::OfferOnScreen());
        ASSERT_NE(offer, nullptr);
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }, 1500)) << "the lobby behind the offer";
        Step(60);
        gems = engine::AssetRegistry::Load<game::Currency>("Currency/Gems");
        ASSERT_NE(gems, nullptr);
    }

    // A failed ASSERT leaves just this helper, not the test that called it, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE. A second press, as after a cancel, relies on the view found
    // in SetUp still being alive.
    void PressSubscribe() {
        // The offer's own button, pressed as its click does; the store's dialog is then clicked with the mouse.
        game::UniversalSubscriptionViewTestAccess::Subscribe(*offer).Get()->Clicked.Invoke();
        ASSERT_TRUE(StepUntil([] { return sdk::StoreSandboxDialog::IsOpen(); }, 30)) << "the store's dialog opens";
        Step(2); // laid out on screen
    }

    // Answers false while there is no purchase manager, so it can be polled from StepUntil at such
    // a time too.
    bool Subscribed() const {
        const game::PurchaseManager* purchases = game::WexoToolKit::Instance().PurchaseManager();
        return purchases && purchases->SubscriptionIsActive(MAIN_SKU);
    }

    game::UniversalSubscriptionView* offer = nullptr;
    game::Currency* gems = nullptr;
};

TEST_F(StoreSandboxDialogRoadTest, ShowsTheProductsNameAndPriceAndBuysOnlyWhenConfirmed) {
    const int gemsBefore = gems->Value().Coins;
    ASSERT_NO_FATAL_FAILURE(PressSubscribe());
    EXPECT_EQ(sdk::StoreSandboxDialog::ProductLabel()->text(), "VIP subscription");
    EXPECT_EQ(sdk::StoreSandboxDialog::PriceLabel()->text(), "$2.99");
    // Two hundred steps without a click: a store that confirmed by itself within them would fail
    // the two checks below.
    Step(200);
    EXPECT_TRUE(sdk::StoreSandboxDialog::IsOpen()) << "the store waits for the player";
    EXPECT_FALSE(Subscribed());

    ClickOn(sdk::StoreSandboxDialog::BuyButton());
    ASSERT_TRUE(StepUntil([&] { return Subscribed(); }, 100));
    EXPECT_FALSE(sdk::StoreSandboxDialog::IsOpen());
    // Ten more steps leave time for a repeated grant to show; a second 500 would break the exact
    // comparison below.
    Step(10);
    EXPECT_EQ(gems->Value().Coins, gemsBefore + 500) << "the subscription's bonus gems, once";
}

TEST_F(StoreSandboxDialogRoadTest, CancelIsACancelledPurchaseAndTheOfferCanBeBoughtAfter) {
    const int gemsBefore = gems->Value().Coins;
    std::vector<std::string> failures;
    game::EventsObserver::Instance().SubscribeToEvent("PurchaseFailed", [&](game::EventPayload* payload) {
        // std::any_cast wants the exact stored type and throws std::bad_any_cast otherwise, so the
        // payload must hold a PurchaseFailureDescription here.
        failures.push_back(EnumName(std::any_cast<sdk::PurchaseFailureDescription>(payload->at("purchase_failure_description")).reason));
    });
    ASSERT_NO_FATAL_FAILURE(PressSubscribe());
    ClickOn(sdk::StoreSandboxDialog::CancelButton());
    ASSERT_TRUE(StepUntil([] { return !sdk::StoreSandboxDialog::IsOpen(); }, 30));
    Step(10);
    // Comparing the whole list also proves that the cancel raised the event once, not twice.
    EXPECT_EQ(failures, std::vector<std::string>{"UserCancelled"});
    EXPECT_FALSE(Subscribed());
    EXPECT_EQ(gems->Value().Coins, gemsBefore);
    EXPECT_TRUE(sdk::StoreSandbox::UnfinishedTransactions().empty()) << "nothing was paid";

    ASSERT_NE(testsupport::OfferOnScreen(), nullptr) << "the offer stays for another try";
    StepUntil([] { return !game::InputBlockView::IsShown(); }, 200);
    ASSERT_NO_FATAL_FAILURE(PressSubscribe());
    ClickOn(sdk::StoreSandboxDialog::BuyButton());
    ASSERT_TRUE(StepUntil([&] { return Subscribed(); }, 100));
    // Still measured from the balance before the cancelled try, so both tries together add 500.
    EXPECT_EQ(gems->Value().Coins, gemsBefore + 500);
}

TEST_F(StoreSandboxDialogRoadTest, EveryTextOfTheDialogReadsAtTheWindowsSize) {
    // 12 pixels is about the smallest line a player reads without leaning in.
    constexpr float SMALLEST_READABLE_PIXELS = 12.0f;
    ASSERT_NO_FATAL_FAILURE(PressSubscribe());
    engine::GameObject* dialog = sdk::StoreSandboxDialog::BuyButton()->gameObject()->GetComponentInParent<engine::Canvas>()->gameObject();
    // Size on screen is font size times canvas scale: 24 at a scale of 0.5 gives 12 pixels and
    // passes, 20 gives 10 and fails.
    const float scale = dialog->GetComponent<engine::Canvas>()->scaleFactor();
    const std::vector<engine::Text*> texts = dialog->GetComponentsInChildren<engine::Text>();
    // The lower bound keeps the loop below from passing on an empty list with nothing checked.
    ASSERT_GE(texts.size(), 5u) << "note, product, price and the two buttons' labels";
    for (const engine::Text* text : texts) {
        EXPECT_GE(text->fontSize() * scale, SMALLEST_READABLE_PIXELS) << "\"" << text->text() << "\" at " << text->fontSize() * scale << " px";
    }
}

} // namespace
} // namespace screenstest
