/*
 * Keeps the items of the shop model and their saved records in step, with _tempData as the single
 * in-memory copy of the file. Load fills that copy, applies it to the items and settles purchases
 * that were cut short, then waits for the toolkit before checking ownership. Later changes go
 * through the copy and are written out as a whole file. A coin purchase has a fixed order:
 * RecordPendingGrant, the payment, then Grant or CancelPendingGrant, so that a stop at any step
 * can be settled at the next start.
 */
#include "game/Scripts/Core/Shop/ShopSaver.h"

#include "game/Modules/Utils/JsonSaver.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/log/Log.h"
#include "engine/storage/StoredSettings.h"

#include <algorithm>

namespace game {

void ShopSaver::Load(std::vector<ShopData::CategoryData>& categories) {
    // Later calls skip the file because the copy in memory is already current; they only renew the
    // subscription below.
    if (!_tempData) {
        ReadFile();
        FillData(categories);
        // Must follow the fill. Grant copies the item's whole state into its record, and before
        // the fill that would replace the saved equipped flag and alreadyPayed with the item's
        // defaults.
        FinishPendingGrants(categories);
    }
    WexoToolKit& toolkit = WexoToolKit::Instance();
    // Drops the handler of an earlier call so that only one stays registered. The handler holds a
    // reference to the categories, so that vector has to outlive the subscription.
    if (_initializedToken) toolkit.Initialized.Unsubscribe(_initializedToken);
    _initializedToken = toolkit.Initialized.Subscribe([&categories] { CheckSubscription(categories); });
}

void ShopSaver::ReadFile() {
    std::optional<nlohmann::ordered_json> json = JsonSaver::LoadJson(_shopDataFileName);
    // Leaves _tempData empty, which FillData takes as the sign to create the file.
    if (!json) return;
    std::vector<std::string> problems;
    _tempData = ShopSaverData::Recover(*json, problems);
    if (problems.empty()) return;
    for (const std::string& problem : problems) engine::Log::Warning("[ShopSaver] {}: {}", _shopDataFileName, problem);
    // The damaged file is kept for a look; what was recovered is written in its place.
    JsonSaver::SetAside(_shopDataFileName, std::to_string(problems.size()) + " damaged value(s); " +
                                               std::to_string(_tempData->_saveModelsList.size()) + " record(s) kept");
    _rewriteAfterFill = true;
}

void ShopSaver::FillData(std::vector<ShopData::CategoryData>& categories) {
    if (!_tempData) {
        CreateFile(categories);
    } else {
        ActualizeData(categories);
    }
    // Written only after the items have been matched, so one write covers both recovered values
    // and records added for new items.
    if (_rewriteAfterFill) WriteFile();
    _rewriteAfterFill = false;
}

void ShopSaver::CreateFile(std::vector<ShopData::CategoryData>& categories) {
    // The copy has to exist before the loop, because equipping an item saves through it.
    _tempData = ShopSaverData{};
    for (ShopData::CategoryData& category : categories) {
        auto& items = category.Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const bool first = i == 0;
            // The first item of each category starts owned and the others do not. In a category of
            // three, equipping the first already appends records for the other two, so the lookup
            // below finds them and adds no duplicates.
            items[i].ApplySavedState(first, 0, items[i].IsEquipped());
            // Equipping writes the category, which gives its items without a record one; every
            // item ends with exactly one record, in catalogue order.
            if (!_tempData->GetSaveModelByHash(items[i].Hash())) _tempData->AddSaveModelItem(items[i].Hash(), first, first);
            items[i].SetEquip(first, true);
        }
    }
    WriteFile();
}

void ShopSaver::ActualizeData(std::vector<ShopData::CategoryData>& categories) {
    engine::Log::Info("[ShopSaver] Actualizing data");
    for (ShopData::CategoryData& category : categories) {
        auto& items = category.Items();
        for (ItemData& item : items) {
            // If a hash has several records, the first one decides the item's state.
            if (const SaveModel* model = _tempData->GetSaveModelByHash(item.Hash())) {
                item.ApplySavedState(model->isPurchased, model->alreadyPayed, model->isEquipped);
            } else {
                // An item new to the catalogue starts from its defaults, with a record of its own so
                // that buying it is saved; the records already there keep their order.
                _tempData->UpdateData(item);
                _rewriteAfterFill = true;
            }
        }
        // Chosen from the file as read: equipping rewrites the category's records.
        std::vector<ItemData*> equippedInFile;
        for (ItemData& item : items) {
            const SaveModel* model = _tempData->GetSaveModelByHash(item.Hash());
            if (model && model->isEquipped) equippedInFile.push_back(&item);
        }
        // The pointers stay valid because the item list is not resized while they are used.
        for (ItemData* item : equippedInFile) item->SetEquip(true, true);
        const bool anyPurchased = std::any_of(items.begin(), items.end(), [](const ItemData& item) { return item.GetPurchased(); });
        // A category in which nothing is owned gets its first item as purchased, with its payment
        // count and equipped flag kept, so that there is something to fall back on.
        if (!anyPurchased && !items.empty()) items.front().ApplySavedState(true, items.front().AlreadyPayed(), items.front().IsEquipped());
    }
    engine::Log::Info("[ShopSaver] Actualized data: {}", _tempData ? "False" : "True");
}

void ShopSaver::TrySetValueByHash(const ItemData& item) {
    if (!_tempData) {
        engine::Log::Error("[ShopSaver] -> SetValueByHash: no data. tempData: True, itemData: False");
        return;
    }
    _tempData->UpdateData(item);
    WriteFile();
}

void ShopSaver::SaveAllItemsInCategory(const ShopData::CategoryData& category) {
    if (!_tempData) return;
    // All records are updated first and the file is written once, not once per item.
    for (const ItemData& item : category.Items()) _tempData->UpdateData(item);
    WriteFile();
}

// Brings a category back to one equipped item. A single equipped item is accepted without asking
// whether it is owned; CheckSubscription takes lapsed items off before it gets here.
bool ShopSaver::CheckEquippedImeInCategory(ShopData::CategoryData& category) {
    auto& items = category.Items();
    std::vector<ItemData*> equipped;
    for (ItemData& item : items) {
        if (item.IsEquipped()) equipped.push_back(&item);
    }
    if (equipped.size() == 1) return false;
    if (equipped.size() > 1) {
        engine::Log::Info("[ShopSaver] More than one equipped item in category: {}", category.Title());
        for (ItemData* item : equipped) item->SetEquip(false, false);
        // The earliest in catalogue order wins: with the second and fourth items equipped, both
        // are taken off and the second is put back on.
        equipped.front()->SetEquip(true, true);
        return true;
    }
    if (items.empty()) return false;
    auto purchased = std::find_if(items.begin(), items.end(), [](const ItemData& item) { return item.GetPurchased(); });
    // Prefers an owned item, but takes the first one when none is owned rather than leave the
    // category with nothing equipped.
    ItemData& chosen = purchased != items.end() ? *purchased : items.front();
    chosen.SetEquip(true, true);
    engine::Log::Info("[ShopSaver] Equipped item: {}", chosen.ItemSkin() ? chosen.ItemSkin()->name() : std::string());
    return true;
}

void ShopSaver::RepairCategories(std::vector<ShopData::CategoryData>& categories) {
    // Every category that needs it is repaired now, not only the first one found.
    for (ShopData::CategoryData& category : categories) CheckEquippedImeInCategory(category);
}

void ShopSaver::CheckEquipItem(ShopData& shopData) { RepairCategories(shopData.CategoriesList()); }

// The pointer leads into the record list, so it should not be kept across a call that may append a
// record.
const SaveModel* ShopSaver::GetValueByHash(const std::string& hash) {
    return _tempData ? _tempData->GetSaveModelByHash(hash) : nullptr;
}

void ShopSaver::ClearFile() { JsonSaver::Delete(_shopDataFileName); }

void ShopSaver::CheckSubscription(std::vector<ShopData::CategoryData>& categories) {
    for (ShopData::CategoryData& category : categories) {
        for (ItemData& item : category.Items()) {
            // Items without a record are passed over.
            if (!_tempData || !_tempData->GetSaveModelByHash(item.Hash())) continue;
            const PurchaseRuleType rule = item.GetPurchaseRuleParams().purchaseRuleType;
            const bool tiedToOwnership = rule == PurchaseRuleType::Subscription || rule == PurchaseRuleType::BattlePass;
            if (tiedToOwnership && item.IsEquipped() && !item.GetPurchased()) {
                item.SetEquip(false, false);
                TrySetValueByHash(item);
            }
        }
    }
    // Comes last, since taking off a lapsed item may leave its category with nothing equipped.
    RepairCategories(categories);
}

void ShopSaver::WriteFile() {
    if (_tempData) JsonSaver::Save(_shopDataFileName, *_tempData);
}

void ShopSaver::RecordPendingGrant(const ItemData& item, const std::string& currencyKey, int coinsBefore) {
    if (!_tempData) return;
    // Keeps at most one pending entry per item, so a repeated attempt replaces the coin count of
    // the one before.
    DropPendingGrant(item.Hash());
    _tempData->_pendingGrants.push_back({item.Hash(), currencyKey, coinsBefore, item.GetPurchaseRuleParams().price});
    WriteFile();
}

void ShopSaver::Grant(ItemData& item) {
    // The payment reaches the disk before the grant: a stop between the two then finds it paid.
    engine::StoredSettings::Flush();
    // The item becomes owned even when there is no data to save to.
    item.SetPurchased(true, false);
    if (!_tempData) return;
    DropPendingGrant(item.Hash());
    _tempData->UpdateData(item);
    WriteFile();
}

void ShopSaver::CancelPendingGrant(const ItemData& item) {
    if (_tempData && DropPendingGrant(item.Hash())) WriteFile();
}

// Changes only the copy in memory; callers must have checked that _tempData exists and must write
// the file themselves.
bool ShopSaver::DropPendingGrant(const std::string& hash) {
    return std::erase_if(_tempData->_pendingGrants, [&hash](const PendingGrant& grant) { return grant.hash == hash; }) > 0;
}

void ShopSaver::FinishPendingGrants(std::vector<ShopData::CategoryData>& categories) {
    if (!_tempData || _tempData->_pendingGrants.empty()) return;
    // Works on a copy because Grant and DropPendingGrant erase from the live list during the loop.
    const std::vector<PendingGrant> pending = _tempData->_pendingGrants;
    for (const PendingGrant& grant : pending) {
        ItemData* item = FindItem(categories, grant.hash);
        // With no stored value the fallback equals coinsBefore, so the purchase counts as unpaid.
        const int coins = engine::StoredSettings::GetInt(grant.currencyKey, grant.coinsBefore);
        // Nothing else spends between the payment and the grant, so the stored coins tell whether
        // the payment was saved.
        const bool paid = grant.price > 0 && coins != grant.coinsBefore;
        if (paid && item) {
            engine::Log::Warning("[ShopSaver] The purchase of {} stopped after its payment; it is granted now", grant.hash);
            Grant(*item);
        } else {
            if (paid) {
                engine::Log::Error("[ShopSaver] The purchase of {} was paid but the item is no longer in the shop", grant.hash);
            } else {
                engine::Log::Warning("[ShopSaver] The purchase of {} stopped before its payment; nothing was paid or granted", grant.hash);
            }
            // Entries that cannot be granted are removed as well, so each is settled once and not
            // reported at every start.
            DropPendingGrant(grant.hash);
            WriteFile();
        }
    }
}

ItemData* ShopSaver::FindItem(std::vector<ShopData::CategoryData>& categories, const std::string& hash) {
    for (ShopData::CategoryData& category : categories) {
        for (ItemData& item : category.Items()) {
            if (item.Hash() == hash) return &item;
        }
    }
    return nullptr;
}

} // namespace game
