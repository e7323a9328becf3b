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

// A coin purchase between its payment and its grant: written before the coins are taken, removed
// in the same write that grants the item, and finished at the next start when the game stopped in
// between (granted when the stored coins show the payment, dropped when they do not).
struct PendingGrant {
    std::string hash;
    std::string currencyKey;
    int coinsBefore = 0;
    int price = 0;
};

// The content of the "ShopData" file: one record per item, appended in catalogue order when the
// file is created (or when an item has none yet) and never removed or reordered.
struct ShopSaverData {
    std::vector<SaveModel> _saveModelsList;
    std::vector<PendingGrant> _pendingGrants;

    // What can be kept of a damaged file: every record whose hash reads, with a wrong field (wrong
    // type, out of range) replaced by its default; each problem found is appended to `problems`.
    static ShopSaverData Recover(const nlohmann::ordered_json& json, std::vector<std::string>& problems);

    void AddSaveModelItem(const std::string& hash, bool isPurchased, bool isEquipped);
    // The first record with this hash, or null.
    SaveModel* GetSaveModelByHash(const std::string& hash);
    // Every record with the item's hash takes its purchase state, ads watched and equipped flag;
    // an item without a record gets one appended, so that its change is never lost.
    void UpdateData(const ItemData& item);
    int GetCountSaveModels() const { return static_cast<int>(_saveModelsList.size()); }
};

template <typename Json>
void to_json(Json& json, const SaveModel& model) {
    json = Json{{"hash", model.hash}, {"isPurchased", model.isPurchased}, {"isEquipped", model.isEquipped},
                {"alreadyPayed", model.alreadyPayed}};
}

template <typename Json>
void to_json(Json& json, const PendingGrant& grant) {
    json = Json{{"hash", grant.hash}, {"currencyKey", grant.currencyKey}, {"coinsBefore", grant.coinsBefore}, {"price", grant.price}};
}

template <typename Json>
void to_json(Json& json, const ShopSaverData& data) {
    json = Json{{"_saveModelsList", data._saveModelsList}};
    if (!data._pendingGrants.empty()) json["_pendingGrants"] = data._pendingGrants;
}

} // namespace game
