#pragma once

#include "game/Components/PurchaseableEntities/Processors/BasePurchaseProcessor.h"

namespace game {

// The free rule: always owned and purchasable; a purchase does nothing and reports nothing.
class NoRulePurchaseProcessor : public BasePurchaseProcessor {
public:
    bool CanPurchase() override { return true; }
    bool IsPurchased() override { return true; }
    // Calls neither callback.
    void TryPurchase(Callback, Callback, const std::string&) override {}
};

} // namespace game
