/*
 * Reports the subscription's buy button after the base's set-up; the reporter is an optional
 * injection, so without one, or without a configuration, the view works and nothing is sent.
 */
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Items/SubscriptionIapShopView.h"

#include "game/Components/IapShop/ISubscriptionBuyButtonReporter.h"
#include "game/Components/IapShop/IapShopItemConfig.h"

namespace game {

void SubscriptionIapShopView::Construct(engine::Optional<ISubscriptionBuyButtonReporter> reporter) { _reporter = reporter.Get(); }

void SubscriptionIapShopView::SetupPersistentUI() {
    IapShopItem::SetupPersistentUI();
    if (_reporter && itemConfig) _reporter->SendSubscriptionBuyButtonAppeared(itemConfig->ProductName(), PLACEMENT, true);
}

} // namespace game
