#pragma once

#include "game/Components/PurchaseableEntities/Processors/BasePurchaseProcessor.h"

#include <string>

namespace game {

// Bought once from the store, as the product "<application identifier>_<product name>".
class NonConsumablePurchaseProcessor : public BasePurchaseProcessor {
public:
    // Parameters given and the store does not own the product.
    bool CanPurchase() override;
    // Parameters given and the store owns the product.
    bool IsPurchased() override;
    // Buys the product from the store; both callbacks receive an IapProductCallbackData with the
    // store's record (or none). Without parameters: onFail with no data.
    void TryPurchase(Callback onSuccess, Callback onFail, const std::string& source) override;

private:
    bool StoreOwns() const;
};

} // namespace game
