#pragma once

#include "game/Components/PurchaseableEntities/Processors/BasePurchaseProcessor.h"

namespace game {

// Bought as a subscription, named by the rule's product name (the toolkit's subscription id).
class SubscriptionPurchaseProcessor : public BasePurchaseProcessor {
public:
    // Parameters given.
    bool CanPurchase() override { return ValidateParameters(); }
    // Parameters given, the toolkit has started and the subscription is active.
    bool IsPurchased() override;
    // Buys the subscription from the view "button" at the placement `source` ("null" when empty);
    // both callbacks receive an IapProductCallbackData. Without parameters: onFail with no data.
    void TryPurchase(Callback onSuccess, Callback onFail, const std::string& source) override;
};

} // namespace game
