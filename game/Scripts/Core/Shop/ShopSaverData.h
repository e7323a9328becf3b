#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game {

class ItemData;

// One shop item's saved state, keyed by its skin hash.
struct SaveModel {
    std::string hash;
    bool isPurchased = false;
    bool isEquipped = false;
    int alreadyPayed = 0;
};

// The content of the "ShopData" file: one record per item, appended in catalogue order when the
// file is created and never removed or reordered.
struct ShopSaverData {
    std::vector<SaveModel> _saveModelsList;

    void AddSaveModelItem(const std::string& hash, bool isPurchased, bool isEquipped);
    // The first record with this hash, or null.
    SaveModel* GetSaveModelByHash(const std::string& hash);
    // Every record with the item's hash takes its purchase state, ads watched and equipped flag.
    void UpdateData(const ItemData& item);
    int GetCountSaveModels() const { return static_cast<int>(_saveModelsList.size()); }
};

template <typename Json>
void to_json(Json& json, const SaveModel& model) {
    json = Json{{"hash", model.hash}, {"isPurchased", model.isPurchased}, {"isEquipped", model.isEquipped},
                {"alreadyPayed", model.alreadyPayed}};
}

template <typename Json>
void from_json(const Json& json, SaveModel& model) {
    json.at("hash").get_to(model.hash);
    json.at("isPurchased").get_to(model.isPurchased);
    json.at("isEquipped").get_to(model.isEquipped);
    json.at("alreadyPayed").get_to(model.alreadyPayed);
}

template <typename Json>
void to_json(Json& json, const ShopSaverData& data) {
    json = Json{{"_saveModelsList", data._saveModelsList}};
}

template <typename Json>
void from_json(const Json& json, ShopSaverData& data) {
    json.at("_saveModelsList").get_to(data._saveModelsList);
}

} // namespace game
