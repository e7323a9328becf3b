/*
 * Holds the shop's categories and keeps two views of the selection in step: the equipped flags on
 * the items and the skin in each category's variable. Load fills the flags from the shop file and
 * then derives the variables from them, while EquipItem changes both and writes the category.
 * Preview changes the variable alone. Lookups return pointers into the category and item vectors,
 * so they hold only as long as those vectors are not resized.
 */
#include "game/Scripts/Core/Shop/ShopData.h"

#include "game/Scripts/Core/Shop/ShopSaver.h"

#include <algorithm>

namespace game {

void ShopData::CategoryData::Deserialize(const engine::AssetReader& reader) {
    reader.ReadRef("_categoriesValue", _categoriesValue);
    reader.Read("_title", _title);
    reader.Read("_items", _items);
    reader.Read("_availableSubCategories", _availableSubCategories);
    reader.Read("_itemSkinImageData", _itemSkinImageData);
    reader.Read("categoryItemTemplate", _categoryItemTemplate);
}

std::vector<ItemData*> ShopData::CategoryData::GetItemsBySubCategory(const SubCategory* subCategory) {
    std::vector<ItemData*> items;
    // A null sub-category matches nothing here, not even items that have none; in CanPurchase
    // below null means no filter.
    if (!subCategory) return items;
    for (ItemData& item : _items) {
        if (item.GetSubCategory() == subCategory) items.push_back(&item);
    }
    return items;
}

ItemData* ShopData::CategoryData::GetItemByHash(const std::string& hash) {
    for (ItemData& item : _items) {
        if (item.Hash() == hash) return &item;
    }
    return nullptr;
}

bool ShopData::CategoryData::CanPurchase(const SubCategory* subCategory) const {
    return std::any_of(_items.begin(), _items.end(), [subCategory](const ItemData& item) {
        return (!subCategory || item.GetSubCategory() == subCategory) && item.CanPurchase();
    });
}

int ShopData::CategoryData::GetCountPurchasedItemsInCategorie() const {
    // Counted afresh through GetPurchased, so the result can change with a subscription or consent
    // without any item being edited.
    return static_cast<int>(std::count_if(_items.begin(), _items.end(), [](const ItemData& item) { return item.GetPurchased(); }));
}

void ShopData::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("_categories", _categories);
}

void ShopData::InitializePurchaseRules(PurchaseRuleFactory* purchaseRuleFactory) {
    if (!purchaseRuleFactory) return;
    for (CategoryData& category : _categories) {
        for (ItemData& item : category.Items()) {
            // When the factory has no processor for a rule, the item keeps the one it had, which
            // is null at first.
            if (IPurchaseProcessor* processor = purchaseRuleFactory->Create(item.GetPurchaseRuleParams().purchaseRuleType)) {
                item.InitializePurchaseRule(processor);
            }
        }
    }
}

void ShopData::Load() {
    // Set before the steps below, so that an item equipped with save while they run finds this
    // model through Instance().
    _instance = this;
    ShopSaver::Load(_categories);
    ShopSaver::CheckEquipItem(*this);
    // Must come last: it reads the equipped flags, which the two steps above load and repair.
    LoadPreviousSkin();
}

void ShopData::LoadPreviousSkin() {
    for (CategoryData& category : _categories) {
        // The empty check also protects front() below, which is undefined on an empty vector.
        if (!category.CategoriesValue() || category.Items().empty()) continue;
        auto& items = category.Items();
        auto equipped = std::find_if(items.begin(), items.end(), [](const ItemData& item) { return item.IsEquipped(); });
        category.CategoriesValue()->SetValue(equipped != items.end() ? equipped->ItemSkin() : items.front().ItemSkin());
    }
}

ShopData::CategoryData* ShopData::GetCategoryData(const CategoryInstance* category) {
    for (CategoryData& data : _categories) {
        if (data.CategoriesValue() == category) return &data;
    }
    return nullptr;
}

ShopData::CategoryData* ShopData::GetCategoryData(const ItemData& item) {
    for (CategoryData& data : _categories) {
        for (const ItemData& candidate : data.Items()) {
            // Compared by address, not by hash, so the item must be the one stored in this model;
            // a copy of it is not found.
            if (&candidate == &item) return &data;
        }
    }
    return nullptr;
}

std::vector<ItemData*> ShopData::GetItemsByCategory(const CategoryInstance* category) {
    std::vector<ItemData*> items;
    if (CategoryData* data = GetCategoryData(category)) {
        for (ItemData& item : data->Items()) items.push_back(&item);
    }
    return items;
}

std::vector<ItemData*> ShopData::GetItemsWithSubCategories(const CategoryInstance* category,
                                                         const std::vector<SubCategory*>& subCategories) {
    std::vector<ItemData*> items;
    CategoryData* data = GetCategoryData(category);
    if (!data) return items;
    for (ItemData& item : data->Items()) {
        SubCategory* sub = item.GetSubCategory();
        // Items without a sub-category are left out, even if the list contains a null.
        if (sub && std::find(subCategories.begin(), subCategories.end(), sub) != subCategories.end()) items.push_back(&item);
    }
    return items;
}

std::vector<Skin*> ShopData::GetSkinsWithSubCategories(const CategoryInstance* category, const std::vector<SubCategory*>& subCategories) {
    std::vector<Skin*> skins;
    // Keeps the item order and does not filter, so an item without a skin adds a null entry.
    for (ItemData* item : GetItemsWithSubCategories(category, subCategories)) skins.push_back(item->ItemSkin());
    return skins;
}

ItemData* ShopData::GetItemData(const Skin* skin) {
    for (CategoryData& data : _categories) {
        for (ItemData& item : data.Items()) {
            // The null check keeps a null skin from matching an item that has no skin.
            if (skin && Skin::Same(item.ItemSkin(), skin)) return &item;
        }
    }
    return nullptr;
}

void ShopData::EquipItem(ItemData& item) {
    if (CategoryData* category = GetCategoryData(item)) EquipItem(*category, item);
}

// Leaves the chosen item's own flag as it is; ItemData::SetEquip raises it before calling, so that
// the write includes it.
void ShopData::EquipItem(CategoryData& category, ItemData& item) {
    for (ItemData& other : category.Items()) {
        // Items that share the chosen hash keep their flags. Nothing is saved inside the loop, as
        // the single write at the end covers the whole category.
        if (other.Hash() != item.Hash()) other.SetEquip(false, false);
    }
    if (category.CategoriesValue()) category.CategoriesValue()->SetValue(item.ItemSkin());
    ShopSaver::SaveAllItemsInCategory(category);
}

void ShopData::Preview(CategoryData& category, ItemData& item) {
    // Neither the flags nor the file change, so LoadPreviousSkin can bring the equipped skin back.
    if (category.CategoriesValue()) category.CategoriesValue()->SetValue(item.ItemSkin());
}

bool ShopData::CanPurchase(const SubCategory* subCategory) const {
    return std::any_of(_categories.begin(), _categories.end(), [subCategory](const CategoryData& data) { return data.CanPurchase(subCategory); });
}

} // namespace game
