/*
 * Grants skins when a purchase succeeds. It walks the items of one shop category, marks those with
 * a listed skin as purchased, equips the item of the first listed skin and then saves the
 * category.
 */
#include "game/Components/IapShop/NoAdsSkinProductConfig.h"

#include "game/Scripts/Core/Shop/CategoryInstance.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Core/Shop/ShopSaver.h"
#include "game/Scripts/Core/Shop/Skin.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace game {

void NoAdsSkinProductConfig::OnPurchaseSuccess(const std::optional<ProductData>& product) {
    NonConsumableIapShopItemConfig::OnPurchaseSuccess(product);
    ShopData::CategoryData* category = shopData ? shopData->GetCategoryData(skinCategory) : nullptr;
    if (!category) {
        engine::Log::Error("[NoAdsSkinProductConfig] No shop category for the skins; nothing unlocked");
        return;
    }
    // The list's order decides what is equipped, not the category's: with red and blue listed and
    // blue stored first, both are unlocked and red is equipped. If the first entry is null or has
    // no item here, the equipped skin stays as it was.
    const Skin* first = skinsToUnlock.empty() ? nullptr : skinsToUnlock.front();
    ItemData* toEquip = nullptr;
    for (ItemData& item : category->Items()) {
        const bool listed = std::any_of(skinsToUnlock.begin(), skinsToUnlock.end(), [&](const Skin* skin) { return Skin::Same(skin, item.ItemSkin()); });
        if (!listed) continue;
        item.SetPurchased(true, false);
        if (!toEquip && first && Skin::Same(first, item.ItemSkin())) toEquip = &item;
    }
    if (toEquip) {
        toEquip->SetEquip(true, false);
        shopData->EquipItem(*category, *toEquip);
    }
    // Saved last so the record holds both the purchases and the equip change.
    ShopSaver::SaveAllItemsInCategory(*category);
    engine::Log::Info("[NoAdsSkinProductConfig] Skin unlocked");
}

void NoAdsSkinProductConfig::Deserialize(const engine::AssetReader& reader) {
    NonConsumableIapShopItemConfig::Deserialize(reader);
    reader.Read("skinsToUnlock", skinsToUnlock);
    reader.ReadRef("shopData", shopData);
    reader.ReadRef("skinCategory", skinCategory);
}

} // namespace game
