#include "game/Scripts/Core/Shop/ShopSaverData.h"

#include "game/Scripts/Core/Shop/ItemData.h"

namespace game {

void ShopSaverData::AddSaveModelItem(const std::string& hash, bool isPurchased, bool isEquipped) {
    _saveModelsList.push_back({hash, isPurchased, isEquipped, 0});
}

SaveModel* ShopSaverData::GetSaveModelByHash(const std::string& hash) {
    for (SaveModel& model : _saveModelsList) {
        if (model.hash == hash) return &model;
    }
    return nullptr;
}

void ShopSaverData::UpdateData(const ItemData& item) {
    for (SaveModel& model : _saveModelsList) {
        if (model.hash != item.Hash()) continue;
        model.isPurchased = item.GetPurchased();
        model.alreadyPayed = item.AlreadyPayed();
        model.isEquipped = item.IsEquipped();
    }
}

} // namespace game
