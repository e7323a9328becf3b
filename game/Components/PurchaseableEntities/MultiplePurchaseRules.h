#pragma once

#include "game/Components/PurchaseableEntities/PurchaseRuleParams.h"

#include <vector>

namespace game {

// Several ways to acquire one thing. Field: "purchaseRules".
struct MultiplePurchaseRules {
    std::vector<PurchaseRuleParams> purchaseRules;

    // The first rule of that type into `found`; false (and `found` untouched) when there is none.
    bool HasPurchaseRule(PurchaseRuleParams& found, PurchaseRuleType type) const {
        for (const PurchaseRuleParams& rule : purchaseRules) {
            if (rule.purchaseRuleType != type) continue;
            found = rule;
            return true;
        }
        return false;
    }

    void Deserialize(const engine::AssetReader& reader) { reader.Read("purchaseRules", purchaseRules); }
};

} // namespace game
