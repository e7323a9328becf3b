/*
 * Decides when a derived controller's ad change is due, leaving the product list and the change
 * itself to virtual methods. Two signals lead here: the toolkit's Initialized, which checks
 * products already owned, and the shop's purchase event, which checks the product just bought.
 * Both set the same flag, and the purchase path stops reacting once it is set.
 */
#include "game/Components/WTKExtensions/IapAdsController.h"

#include "game/Components/IapShop/IapShopItemConfig.h"
#include "game/Components/IapShop/PurchaseMadeEvent.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace game::Components::WTKExtensions {

void IapAdsController::Construct() {
    WexoToolKit& toolkit = WexoToolKit::Instance();
    if (_initializedToken) toolkit.Initialized.Unsubscribe(_initializedToken);
    _initializedToken = toolkit.Initialized.Subscribe([this] { OnToolkitInitialized(); });
    // The event joined earlier is kept in its own field, so a repeated Construct leaves the right
    // one even if purchaseMadeEvent has been reassigned since.
    if (_subscribedEvent) _subscribedEvent->Unsubscribe(_purchaseToken);
    _subscribedEvent = purchaseMadeEvent;
    _purchaseToken = _subscribedEvent ? _subscribedEvent->Subscribe([this](const PurchaseMadeEventData& data) { OnPurchaseMade(data); }) : 0;
}

// Does not test _isActive first: each Initialized signal that finds an owned product calls
// ApplyOwned.
void IapAdsController::OnToolkitInitialized() {
    const std::vector<IapShopItemConfig*>& items = Items();
    if (std::any_of(items.begin(), items.end(), [](const IapShopItemConfig* item) { return item && item->IsPurchased(); })) {
        _isActive = true;
        ApplyOwned();
    }
    engine::Log::Info("[{}] {} is {}", Name(), Feature(), _isActive ? "active" : "inactive");
}

void IapAdsController::OnPurchaseMade(const PurchaseMadeEventData& data) {
    if (_isActive || !data.itemConfig) return;
    const std::vector<IapShopItemConfig*>& items = Items();
    // Matching goes by product id, not by config address, so a different config asset for the same
    // product also counts. With products A and B listed, buying A applies the change and a later
    // purchase of B returns at the first check.
    const ProductId bought = data.itemConfig->ProductId();
    if (std::none_of(items.begin(), items.end(), [bought](const IapShopItemConfig* item) { return item && item->ProductId() == bought; })) return;
    ApplyBought();
    _isActive = true;
    engine::Log::Info("[{}] {} is active after purchase", Name(), Feature());
}

void IapAdsController::Dispose() {
    if (_initializedToken) WexoToolKit::Instance().Initialized.Unsubscribe(_initializedToken);
    _initializedToken = 0;
    if (_subscribedEvent) _subscribedEvent->Unsubscribe(_purchaseToken);
    _subscribedEvent = nullptr;
    _purchaseToken = 0;
}

} // namespace game::Components::WTKExtensions
