/*
 * Answers each of the three lookups with a warning and an empty vector, so a caller's loop over
 * the result runs zero times. An empty answer here therefore does not mean that the project has no
 * purchasable assets.
 */
#include "game/Components/PurchaseableEntities/PurchaseableAssetsUtility.h"

#include "engine/log/Log.h"

namespace game {

std::vector<BasePurchasable*> PurchaseableAssetsUtility::FindAllBasePurchasableAssets() {
    engine::Log::Warning("[PurchaseableAssetsUtility] FindAllBasePurchasableAssets only works in the editor.");
    return {};
}

std::vector<BasePurchasable*> PurchaseableAssetsUtility::FindBasePurchasableAssetsOfType() {
    engine::Log::Warning("[PurchaseableAssetsUtility] FindBasePurchasableAssetsOfType only works in the editor.");
    return {};
}

std::vector<BasePurchasable*> PurchaseableAssetsUtility::ValidateBasePurchasableAssets() {
    engine::Log::Warning("[PurchaseableAssetsUtility] ValidateBasePurchasableAssets only works in the editor.");
    return {};
}

} // namespace game
