#pragma once

#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Core/Shop/ShopSaverData.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// Keeps the player's shop state in the file "ShopData": applies it to the shop model at boot,
// repairs the equipped items, rewrites records when items change and, once the toolkit has
// started, takes off subscription and battle-pass items that are no longer owned.
class ShopSaver {
public:
    // Reads the file (once per run) and applies it, or creates it; then re-checks subscriptions
    // when the toolkit reports that it has started.
    static void Load(std::vector<ShopData::CategoryData>& categories);
    static void TrySetValueByHash(const ItemData& item);
    static void Save(const ItemData& item) { TrySetValueByHash(item); }
    static void SaveAllItemsInCategory(const ShopData::CategoryData& category);
    // Repairs every category that has no equipped item or several.
    static void CheckEquipItem(ShopData& shopData);
    static const SaveModel* GetValueByHash(const std::string& hash);
    static void ClearFile();
    // Unequips lapsed subscription and unclaimed battle-pass items, then repairs the categories.
    static void CheckSubscription(std::vector<ShopData::CategoryData>& categories);

    // A coin purchase of `item`: recorded (with the coins held before paying) before the payment, then
    // either granted (purchased, and the record dropped, in one write) or cancelled (payment refused).
    static void RecordPendingGrant(const ItemData& item, const std::string& currencyKey, int coinsBefore);
    static void Grant(ItemData& item);
    static void CancelPendingGrant(const ItemData& item);

private:
    friend struct ShopSaverTestAccess;

    static constexpr const char* _shopDataFileName = "ShopData";

    // Reads the file record by record: a damaged file is set aside and what it held that reads is kept.
    static void ReadFile();
    static void FillData(std::vector<ShopData::CategoryData>& categories);
    // Completes the coin purchases that a stop left between their payment and their grant.
    static void FinishPendingGrants(std::vector<ShopData::CategoryData>& categories);
    static bool DropPendingGrant(const std::string& hash);
    static ItemData* FindItem(std::vector<ShopData::CategoryData>& categories, const std::string& hash);
    static void CreateFile(std::vector<ShopData::CategoryData>& categories);
    static void ActualizeData(std::vector<ShopData::CategoryData>& categories);
    // True when it had to repair the category.
    static bool CheckEquippedImeInCategory(ShopData::CategoryData& category);
    static void RepairCategories(std::vector<ShopData::CategoryData>& categories);
    static void WriteFile();

    static inline std::optional<ShopSaverData> _tempData;
    static inline engine::SubscriptionToken _initializedToken = 0;
    // Set when the records read need writing back (recovered from damage, or records added).
    static inline bool _rewriteAfterFill = false;
};

} // namespace game
