/*
 * Checks the wiring of the toolkit extensions with shipped assets, first in a bare container and
 * then in the whole running game. The first test installs the loaded installer and counts
 * subscribers on the purchase event to see the ad controllers start and stop with the container.
 * The second boots the game, opens the shop and the battle pass popup, and collects the placements
 * reported by analytics events. Both use assets from the shared registry, so counts are taken
 * relative to a starting value and a temporary change to the shop is taken back.
 */
#include "game/Scripts/UI/ScreensFixture.h"

#include "game/Components/BattlePass/ISubscriptionOfferReporter.h"
#include "game/Components/IapShop/ISubscriptionBuyButtonReporter.h"
#include "game/Components/IapShop/IapShopCategoryConfig.h"
#include "game/Components/IapShop/IapShopCollection.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Popup/IapShopPopup.h"
#include "game/Components/IapShop/PurchaseMadeEvent.h"
#include "game/Components/IapShop/SubscriptionIapShopItemConfig.h"
#include "game/Components/Rewards/IRewardHandler.h"
#include "game/Components/WTKExtensions/DisableAdsController.h"
#include "game/Components/WTKExtensions/LessAdsController.h"
#include "game/Components/WTKExtensions/WexoToolkitReporter.h"
#include "game/Components/WTKExtensions/WtkExtensionsInstaller.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopup.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopupEvent.h"
#include "game/Scripts/UI/BattlePass/BattlePassScreensConfig.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventPayload.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace game;
using Components::WTKExtensions::WexoToolkitReporter;
using Components::WTKExtensions::WtkExtensionsInstaller;

namespace {

// Fills the reward handler binding that the container is given; rewards play no part in this test,
// so both overloads drop them.
class NoRewards : public IRewardHandler {
public:
    void TakeReward(BaseReward*) override {}
    void TakeReward(const BaseRewardData*) override {}
};

class WtkExtensionsInstallerTest : public testsupport::EngineFixture {};

TEST_F(WtkExtensionsInstallerTest, TheShippedInstallerRunsTheAdControllersWithItsContextAndBindsOneReporterForBothScreens) {
    auto* installer = engine::AssetRegistry::Load<WtkExtensionsInstaller>(std::string(WtkExtensionsInstaller::DEFAULT_PATH));
    ASSERT_NE(installer, nullptr);
    ASSERT_NE(installer->disableAdsController, nullptr);
    ASSERT_NE(installer->lessAdsController, nullptr);
    auto* purchaseMade = engine::AssetRegistry::Load<PurchaseMadeEvent>("Components/IapShop/PurchaseMadeEvent");
    ASSERT_EQ(installer->disableAdsController->purchaseMadeEvent, purchaseMade) << "the controllers hear the paid shop's purchases";
    ASSERT_FALSE(installer->disableAdsController->iapItemWithDisableAds.empty());
    // The event is a shared asset that may already have subscribers, so the checks compare against
    // this count and not against zero.
    const std::size_t before = purchaseMade->SubscriberCount();
    // Declared outside the inner block so that it outlives the container, which is bound to its
    // address.
    NoRewards rewards;
    {
        engine::DiContainer container;
        container.Bind<IRewardHandler>().FromInstance(&rewards);
        container.Install(*installer);
        container.ResolveNonLazy();
        // The rise of two matches one subscription for each of the two ad controllers.
        EXPECT_EQ(purchaseMade->SubscriberCount(), before + 2);
        // Both interfaces are cast to the concrete reporter so that the two pointers can be
        // compared as one type. Equality with a non-null `buttons` also proves that the second
        // cast succeeded.
        auto* buttons = dynamic_cast<WexoToolkitReporter*>(container.Resolve<ISubscriptionBuyButtonReporter>());
        auto* offers = dynamic_cast<WexoToolkitReporter*>(container.Resolve<ISubscriptionOfferReporter>());
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(buttons, offers);
        container.Dispose();
    }
    // Back to the starting count: a subscription left behind would keep a disposed controller
    // reachable from the shared event.
    EXPECT_EQ(purchaseMade->SubscriberCount(), before) << "disposed with the container";
}

// The whole game: the screens' subscription reports reach the toolkit's analytics through the
// project context's reporter.
class SubscriptionReportsRoadTest : public screenstest::ScreensFixture {
protected:
    // Returns null if the scene does not load or the lobby is not shown within the step limit, so
    // callers must check the result before using it.
    LobbyScreen* Boot() {
        if (!engine::SceneManager::LoadScene("Bootstrap")) return nullptr;
        LobbyScreen* lobby = nullptr;
        // The lobby is looked up again on each check and kept by reference, so the pointer that
        // satisfied the condition is the one returned.
        if (!StepUntil([&] {
                lobby = FindRoot<LobbyScreen>();
                return Shown(lobby);
            }, 2000)) {
            return nullptr;
        }
        CloseStartUpOffer();
        // Subscribing comes last, so whatever was reported during start-up is not counted. The
        // handler stores the placement's text, not the payload pointer, and the tests can read it
        // after the event has passed.
        EventsObserver::Instance().SubscribeToEvent("SubscriptionButtonAppeared",
                                                    [this](EventPayload* payload) { placements.push_back(payload::GetText(payload, ObservableEventKeys::SubscriptionPlacement)); });
        return lobby;
    }

    // Counts exact matches, so a test can tell a single report from a repeated one.
    long Reported(const std::string& placement) const { return std::count(placements.begin(), placements.end(), placement); }

    std::vector<std::string> placements;
};

TEST_F(SubscriptionReportsRoadTest, ThePaidShopsSubscriptionViewAndTheBattlePassPopupReportTheirOffers) {
    LobbyScreen* lobby = Boot();
    ASSERT_NE(lobby, nullptr);
    // The shop sells the subscription in its first category.
    SubscriptionIapShopItemConfig premium;
    premium.productId = ProductId::subscription_main;
    premium.hasCustomTemplate = true;
    premium.itemTemplate.name = "UI/IapShop/SubscriptionItem";
    auto* collection = engine::AssetRegistry::Load<IapShopCollection>("Components/IapShop/IapShopCollection");
    ASSERT_NE(collection, nullptr);
    ASSERT_FALSE(collection->categories.empty());
    // A reference into the loaded asset: the insertion below changes the collection that the
    // running game's shop reads.
    std::vector<IapShopItemConfig*>& items = collection->categories[0]->items;
    // Put at the front so that erasing the first element later removes exactly this entry. It
    // points to a local object and must not stay in the collection after the test.
    items.insert(items.begin(), &premium);

    ClickOn(lobby->iapShopButton.Get());
    IapShopPopup* shop = FindRoot<IapShopPopup>();
    ASSERT_NE(shop, nullptr);
    // The result is stored instead of asserted, because a failing ASSERT returns at once and would
    // skip the erase on the next line.
    const bool opened = StepUntil([&] { return shop->canvasGroup()->interactable(); }, 200);
    items.erase(items.begin());
    ASSERT_TRUE(opened);
    EXPECT_EQ(Reported("iap_shop"), 1) << "the subscription view reported its buy button";
    shop->Close();
    // Waits until the shop is both closed and emptied of its spawned categories, so its views are
    // gone before the popup is opened.
    ASSERT_TRUE(StepUntil([&] { return !shop->canvasGroup()->interactable() && shop->SpawnedCategories().empty(); }, 200));

    auto* passScreens = engine::AssetRegistry::Load<BattlePassScreensConfig>(BattlePassScreensConfig::PATH);
    ASSERT_NE(passScreens, nullptr);
    BattlePassPopup* pass = FindRoot<BattlePassPopup>();
    ASSERT_NE(pass, nullptr);
    // The popup is opened by raising its event, the same asset that its screens config refers to,
    // and not by a direct call.
    passScreens->battlePassPopupEvent->Raise(BattlePassPopupData{});
    ASSERT_TRUE(StepUntil([&] { return pass->isOpen() && pass->canvasGroup()->interactable(); }, 200));
    EXPECT_EQ(Reported(BattlePassPopup::OFFER_PLACEMENT), 1) << "the popup reported its paid track's offer";
    pass->Close();
    ASSERT_TRUE(StepUntil([&] { return !pass->isOpen(); }, 200));
    // Repeated after closing to show that closing the popup does not send a second report.
    EXPECT_EQ(Reported(BattlePassPopup::OFFER_PLACEMENT), 1);
}

} // namespace
