#pragma once

#include "game/Components/IapShop/IapShopItemConfig.h"

namespace game {

// A subscription, named by its toolkit id (the ProductId member's name). Field besides the
// base's: "placement" (the analytics placement of the purchase).
class SubscriptionIapShopItemConfig : public IapShopItemConfig {
public:
    SubscriptionIapShopItemConfig() { productType = ProductType::Subscription; }

    std::string placement = "null";

    std::string ProductIdString() const override { return ProductName(); }
    // The subscriptions manager reports it active; logs "Subscription <id> is active: <answer>".
    bool IsPurchased() const override;

    void Deserialize(const engine::AssetReader& reader) override;

protected:
    // Through the subscriptions, as bought from a button at `placement`.
    void ProceedPurchase(Callback onSuccess, Callback onFailure) override;
};

} // namespace game
