#pragma once

#include "game/Components/IapShop/NonConsumableIapShopItemConfig.h"

#include <vector>

namespace game {

class CategoryInstance;
class ShopData;
class SubCategory;

// A one-time bundle of food skins. Fields besides the base's: "foodInstance" ({"$ref"}),
// "rewardFoodSubCategories" ([{"$ref"}]), "shopData" ({"$ref"}).
class PremiumFoodProductConfig : public NonConsumableIapShopItemConfig {
public:
    CategoryInstance* foodInstance = nullptr;
    std::vector<SubCategory*> rewardFoodSubCategories;
    ShopData* shopData = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;

protected:
    // After the base's: the food category's items of the listed sub-categories become owned and
    // the category's records are written.
    void OnPurchaseSuccess(const std::optional<ProductData>& product) override;
};

} // namespace game
