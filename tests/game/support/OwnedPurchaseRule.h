#pragma once

#include "game/Components/PurchaseableEntities/IPurchaseProcessor.h"

#include <string>

namespace testsupport {

// A purchase rule that says its product is owned and cannot be bought again.
class OwnedPurchaseRule : public game::IPurchaseProcessor {
public:
    void Initialize(const game::PurchaseRuleParams&) override {}
    bool CanPurchase() override { return false; }
    bool IsPurchased() override { return true; }
    void TryPurchase(Callback, Callback, const std::string&) override {}
};

} // namespace testsupport
