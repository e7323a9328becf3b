/*
 * Decides ownership by comparing alreadyPayed with price, and turns the outcome of a rewarded ad
 * into the purchase callbacks.
 */
#include "game/Components/PurchaseableEntities/Processors/RewardedAdPurchaseProcessor.h"

#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/log/Log.h"

namespace game {

// With a price of 3, an alreadyPayed of 2 can still be bought while 3 counts as owned. With both
// at 0 the item is owned from the start.
bool RewardedAdPurchaseProcessor::CanPurchase() { return ValidateParameters() && Parameters().alreadyPayed < Parameters().price; }

bool RewardedAdPurchaseProcessor::IsPurchased() { return ValidateParameters() && Parameters().alreadyPayed >= Parameters().price; }

void RewardedAdPurchaseProcessor::TryPurchase(Callback onSuccess, Callback onFail, const std::string&) {
    if (!ValidateParameters()) {
        Call(onFail);
        return;
    }
    AdManager* ads = WexoToolKit::Instance().adManager();
    // A missing manager is answered through onFail, so the caller still gets a result.
    if (!ads) {
        engine::Log::Warning("[RewardedAdPurchaseProcessor] No ad manager before the toolkit has started; the purchase is refused");
        Call(onFail);
        return;
    }
    // The callbacks are copied into the ad's actions, so the ad may report after this processor is gone.
    ads->ShowRewardedAd(Parameters().adPlacement, [onSuccess] { Call(onSuccess); }, [onFail] { Call(onFail); });
}

} // namespace game
