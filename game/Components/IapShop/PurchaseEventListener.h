#pragma once

#include "engine/assets/Asset.h"
#include "engine/signals/Signal.h"

namespace game {

class IGetIapItemConfig;
class RequestPurchaseEvent;

// Buys the products asked for on its request event, from its injection until its container is
// disposed. Field: "purchaseRequest" ({"$ref"}).
class PurchaseEventListener : public engine::Asset {
public:
    RequestPurchaseEvent* purchaseRequest = nullptr;

    // Follows the request event (once, however often it is injected) and keeps the getter.
    void Construct(IGetIapItemConfig* iapItemConfigGetter);
    // Stops following the event.
    void Dispose();

    void Deserialize(const engine::AssetReader& reader) override;

private:
    IGetIapItemConfig* _iapItemConfigGetter = nullptr;
    engine::SubscriptionToken _requestToken = 0;
};

} // namespace game
