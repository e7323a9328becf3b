/*
 * Unlocks food items once their bundle has been bought. The success handler lets the base class do
 * its part, finds the food category through shopData, marks the matching items as purchased and
 * saves the category.
 */
#include "game/Components/IapShop/PremiumFoodProductConfig.h"

#include "game/Scripts/Core/Shop/CategoryInstance.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Core/Shop/ShopSaver.h"
#include "game/Scripts/Core/Shop/Skin.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace game {

void PremiumFoodProductConfig::OnPurchaseSuccess(const std::optional<ProductData>& product) {
    NonConsumableIapShopItemConfig::OnPurchaseSuccess(product);
    // A missing shopData and an unknown category end the same way: an error is logged and nothing
    // is marked or saved, though the base's handling has already run.
    ShopData::CategoryData* category = shopData ? shopData->GetCategoryData(foodInstance) : nullptr;
    if (!category) {
        const Skin* selected = foodInstance ? foodInstance->Value() : nullptr;
        engine::Log::Error("Category data not found for category instance: {0}", selected ? selected->Hash() : std::string("null"));
        return;
    }
    for (ItemData& item : category->Items()) {
        const SubCategory* sub = item.GetSubCategory();
        // Items of sub-categories that are not listed keep their state.
        if (std::find(rewardFoodSubCategories.begin(), rewardFoodSubCategories.end(), sub) != rewardFoodSubCategories.end()) item.SetPurchased(true, false);
    }
    // One save after the loop covers the items marked above.
    ShopSaver::SaveAllItemsInCategory(*category);
    engine::Log::Info("[PremiumFoodProductConfig] Food unlocked");
}

void PremiumFoodProductConfig::Deserialize(const engine::AssetReader& reader) {
    NonConsumableIapShopItemConfig::Deserialize(reader);
    reader.ReadRef("foodInstance", foodInstance);
    reader.Read("rewardFoodSubCategories", rewardFoodSubCategories);
    reader.ReadRef("shopData", shopData);
}

} // namespace game
