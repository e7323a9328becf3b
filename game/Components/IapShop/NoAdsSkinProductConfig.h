#pragma once

#include "game/Components/IapShop/NonConsumableIapShopItemConfig.h"

#include <vector>

namespace game {

class CategoryInstance;
class ShopData;
class Skin;

// A one-time bundle of skins (with no ads): unlocks them and equips the first. Fields besides the
// base's: "skinsToUnlock" ([{"$ref"}]), "shopData" ({"$ref"}), "skinCategory" ({"$ref"}).
class NoAdsSkinProductConfig : public NonConsumableIapShopItemConfig {
public:
    std::vector<Skin*> skinsToUnlock;
    ShopData* shopData = nullptr;
    CategoryInstance* skinCategory = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;

protected:
    // After the base's: the category's items of the listed skins become owned, the first listed
    // skin's item is equipped, and the category's records are written.
    void OnPurchaseSuccess(const std::optional<ProductData>& product) override;
};

} // namespace game
