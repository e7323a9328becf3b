#include "game/Scripts/Core/Shop/ShopSaver.h"

#include "game/Modules/Utils/JsonSaver.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace game {

void ShopSaver::Load(std::vector<ShopData::CategoryData>& categories) {
    if (!_tempData) {
        _tempData = JsonSaver::Load<ShopSaverData>(_shopDataFileName);
        FillData(categories);
    }
    WexoToolKit& toolkit = WexoToolKit::Instance();
    if (_initializedToken) toolkit.Initialized.Unsubscribe(_initializedToken);
    _initializedToken = toolkit.Initialized.Subscribe([&categories] { CheckSubscription(categories); });
}

void ShopSaver::FillData(std::vector<ShopData::CategoryData>& categories) {
    if (!_tempData) {
        CreateFile(categories);
    } else {
        ActualizeData(categories);
    }
}

void ShopSaver::CreateFile(std::vector<ShopData::CategoryData>& categories) {
    _tempData = ShopSaverData{};
    for (ShopData::CategoryData& category : categories) {
        auto& items = category.Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const bool first = i == 0;
            items[i].ApplySavedState(first, 0, items[i].IsEquipped());
            items[i].SetEquip(first, true);
            _tempData->AddSaveModelItem(items[i].Hash(), first, first);
        }
    }
    WriteFile();
}

void ShopSaver::ActualizeData(std::vector<ShopData::CategoryData>& categories) {
    engine::Log::Info("[ShopSaver] Actualizing data");
    for (ShopData::CategoryData& category : categories) {
        auto& items = category.Items();
        for (ItemData& item : items) {
            if (const SaveModel* model = _tempData->GetSaveModelByHash(item.Hash())) {
                item.ApplySavedState(model->isPurchased, model->alreadyPayed, model->isEquipped);
            }
        }
        // Chosen from the file as read: equipping rewrites the category's records.
        std::vector<ItemData*> equippedInFile;
        for (ItemData& item : items) {
            const SaveModel* model = _tempData->GetSaveModelByHash(item.Hash());
            if (model && model->isEquipped) equippedInFile.push_back(&item);
        }
        for (ItemData* item : equippedInFile) item->SetEquip(true, true);
        const bool anyPurchased = std::any_of(items.begin(), items.end(), [](const ItemData& item) { return item.GetPurchased(); });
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
    for (const ItemData& item : category.Items()) _tempData->UpdateData(item);
    WriteFile();
}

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
        equipped.front()->SetEquip(true, true);
        return true;
    }
    if (items.empty()) return false;
    auto purchased = std::find_if(items.begin(), items.end(), [](const ItemData& item) { return item.GetPurchased(); });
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

const SaveModel* ShopSaver::GetValueByHash(const std::string& hash) {
    return _tempData ? _tempData->GetSaveModelByHash(hash) : nullptr;
}

void ShopSaver::ClearFile() { JsonSaver::Delete(_shopDataFileName); }

void ShopSaver::CheckSubscription(std::vector<ShopData::CategoryData>& categories) {
    for (ShopData::CategoryData& category : categories) {
        for (ItemData& item : category.Items()) {
            if (!_tempData || !_tempData->GetSaveModelByHash(item.Hash())) continue;
            const PurchaseRuleType rule = item.GetPurchaseRuleParams().purchaseRuleType;
            const bool tiedToOwnership = rule == PurchaseRuleType::Subscription || rule == PurchaseRuleType::BattlePass;
            if (tiedToOwnership && item.IsEquipped() && !item.GetPurchased()) {
                item.SetEquip(false, false);
                TrySetValueByHash(item);
            }
        }
    }
    RepairCategories(categories);
}

void ShopSaver::WriteFile() {
    if (_tempData) JsonSaver::Save(_shopDataFileName, *_tempData);
}

void ShopSaver::ResetForTests() {
    _tempData.reset();
    _initializedToken = 0;
}

} // namespace game
