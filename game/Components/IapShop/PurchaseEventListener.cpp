/*
 * Turns requests raised on an event into purchases: the subscribed handler looks up the
 * configuration for the requested product id and calls TryPurchase on it, ignoring ids without
 * one.
 */
#include "game/Components/IapShop/PurchaseEventListener.h"

#include "game/Components/IapShop/IGetIapItemConfig.h"
#include "game/Components/IapShop/IapShopItemConfig.h"
#include "game/Components/IapShop/RequestPurchaseEvent.h"

#include "engine/assets/AssetReader.h"

namespace game {

void PurchaseEventListener::Construct(IGetIapItemConfig* iapItemConfigGetter) {
    // A zero token means not subscribed, so a repeated call only swaps the getter. The handler
    // reads the member when it runs and so uses the newest one.
    if (purchaseRequest && _requestToken == 0) {
        _requestToken = purchaseRequest->Subscribe([this](const RequestPurchaseEventData& request) {
            IapShopItemConfig* config = _iapItemConfigGetter ? _iapItemConfigGetter->GetItemConfig(request.productId) : nullptr;
            if (config) config->TryPurchase(nullptr, nullptr);
        });
    }
    _iapItemConfigGetter = iapItemConfigGetter;
}

void PurchaseEventListener::Dispose() {
    if (purchaseRequest && _requestToken != 0) purchaseRequest->Unsubscribe(_requestToken);
    // With the token back at zero, a later Construct can subscribe again.
    _requestToken = 0;
}

void PurchaseEventListener::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("purchaseRequest", purchaseRequest);
}

} // namespace game
