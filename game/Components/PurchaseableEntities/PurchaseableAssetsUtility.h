#pragma once

#include <vector>

namespace game {

class BasePurchasable;

// Lookups over every purchasable asset of the project, which only an editor can make: in the game
// each logs a warning and gives an empty list.
class PurchaseableAssetsUtility {
public:
    static std::vector<BasePurchasable*> FindAllBasePurchasableAssets();
    static std::vector<BasePurchasable*> FindBasePurchasableAssetsOfType();
    static std::vector<BasePurchasable*> ValidateBasePurchasableAssets();
};

} // namespace game
