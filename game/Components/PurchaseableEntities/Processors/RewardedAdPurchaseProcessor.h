#pragma once

#include "game/Components/PurchaseableEntities/Processors/BasePurchaseProcessor.h"

namespace game {

// Earned by watching rewarded ads. Ownership counts the rule's own alreadyPayed, which nothing
// changes: shop items count their watched ads themselves.
class RewardedAdPurchaseProcessor : public BasePurchaseProcessor {
public:
    // Parameters given and alreadyPayed < price.
    bool CanPurchase() override;
    // Parameters given and alreadyPayed >= price.
    bool IsPurchased() override;
    // Shows a rewarded ad at the rule's placement: its reward calls onSuccess, its closing onFail
    // (after onSuccess too, for an ad watched to the end). Without parameters or an ad manager:
    // onFail at once. An ad that is not ready calls neither.
    void TryPurchase(Callback onSuccess, Callback onFail, const std::string& source) override;
};

} // namespace game
