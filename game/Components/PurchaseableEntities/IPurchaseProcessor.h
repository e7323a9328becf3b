#pragma once

#include "game/Components/PurchaseableEntities/PurchaseRuleParams.h"

#include <functional>
#include <string>

namespace game {

struct PurchaseCallbackData;

// Buys an item by its purchase rule.
class IPurchaseProcessor {
public:
    using Callback = std::function<void(const PurchaseCallbackData*)>;

    virtual ~IPurchaseProcessor() = default;
    virtual void Initialize(const PurchaseRuleParams& parameters) = 0;
    virtual bool CanPurchase() = 0;
    virtual bool IsPurchased() = 0;
    // Runs onSuccess or onFail (either may be absent) when the purchase ends.
    virtual void TryPurchase(Callback onSuccess, Callback onFail, const std::string& source) = 0;
};

} // namespace game
