#pragma once

#include "game/Components/AbstractFactory/Core/IAbstractFactory.h"
#include "game/Components/PurchaseableEntities/IPurchaseProcessor.h"
#include "game/Scripts/Core/Shop/CategoryInstance.h"
#include "game/Scripts/Core/Shop/ItemData.h"

#include "engine/assets/Asset.h"
#include "engine/assets/PrefabReference.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace game {

// Where a category's item image sits in a shop cell.
struct ItemSkinImageData {
    engine::Vector3 position;
    engine::Vector2 rectSize{100.0f, 100.0f};

    void Deserialize(const engine::AssetReader& reader) {
        reader.Read("position", position);
        reader.Read("rectSize", rectSize);
    }
};

// The skin shop model: categories of items; each category's selected skin lives in its
// CategoryInstance variable.
class ShopData : public engine::Asset {
public:
    using PurchaseRuleFactory = IAbstractFactory<IPurchaseProcessor, PurchaseRuleType>;

    // One shop category, identified by its CategoryInstance.
    class CategoryData {
    public:
        void Deserialize(const engine::AssetReader& reader);

        CategoryInstance* CategoriesValue() const { return _categoriesValue; }
        const std::string& Title() const { return _title; }
        std::vector<ItemData>& Items() { return _items; }
        const std::vector<ItemData>& Items() const { return _items; }
        const std::vector<SubCategory*>& AvailableSubCategories() const { return _availableSubCategories; }
        const ItemSkinImageData& GetItemSkinImageData() const { return _itemSkinImageData; }
        // The category's own tab template (unset: the shop's default tab).
        const engine::PrefabReference& CategoryItemTemplate() const { return _categoryItemTemplate; }

        std::vector<ItemData*> GetItemsBySubCategory(const SubCategory* subCategory);
        // The first item with this skin hash, or null.
        ItemData* GetItemByHash(const std::string& hash);
        bool CanPurchase(const SubCategory* subCategory) const;
        int GetCountPurchasedItemsInCategorie() const;

    private:
        CategoryInstance* _categoriesValue = nullptr;
        std::string _title;
        std::vector<ItemData> _items;
        std::vector<SubCategory*> _availableSubCategories;
        ItemSkinImageData _itemSkinImageData;
        engine::PrefabReference _categoryItemTemplate;
    };

    // The model that was loaded last, or null.
    static ShopData* Instance() { return _instance; }

    void Deserialize(const engine::AssetReader& reader) override;

    std::vector<CategoryData>& CategoriesList() { return _categories; }

    // Gives every item the processor of its rule, when the factory has one.
    void InitializePurchaseRules(PurchaseRuleFactory* purchaseRuleFactory);
    // Becomes the instance, applies (or creates) the shop file, repairs the equipped items and sets
    // each category's selected skin.
    void Load();
    // Each category's variable takes the skin of its first equipped item, else item 0's.
    void LoadPreviousSkin();

    CategoryData* GetCategoryData(const CategoryInstance* category);
    CategoryData* GetCategoryData(const ItemData& item);
    std::vector<ItemData*> GetItemsByCategory(const CategoryInstance* category);
    std::vector<ItemData*> GetItemsWithSubCategories(const CategoryInstance* category, const std::vector<SubCategory*>& subCategories);
    std::vector<Skin*> GetSkinsWithSubCategories(const CategoryInstance* category, const std::vector<SubCategory*>& subCategories);
    // The first item whose skin is this one (or has its hash), or null.
    ItemData* GetItemData(const Skin* skin);
    void EquipItem(ItemData& item);
    // Unequips the category's items with another hash, selects the item's skin and writes the category.
    void EquipItem(CategoryData& category, ItemData& item);
    void Preview(CategoryData& category, ItemData& item);
    bool CanPurchase(const SubCategory* subCategory) const;

private:
    friend struct ShopDataTestAccess;

    static inline ShopData* _instance = nullptr;
    std::vector<CategoryData> _categories;
};

} // namespace game
