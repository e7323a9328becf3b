/*
 * Holds the records of the shop file in memory and rebuilds them from JSON that may be damaged.
 * Recover reads the two lists separately, and the small readers above it check one field each,
 * adding a line to the problem list instead of throwing. An empty problem list therefore means the
 * file was read whole, which ShopSaver uses to decide whether to set it aside and rewrite it.
 */
#include "game/Scripts/Core/Shop/ShopSaverData.h"

#include "game/Scripts/Core/Shop/ItemData.h"

#include <cstdint>
#include <limits>

namespace game {

// Does not look for an existing record; the caller checks first, or the hash ends up in the list
// twice.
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
    bool found = false;
    // Goes on after the first match so that duplicate records from a file stay in agreement.
    for (SaveModel& model : _saveModelsList) {
        if (model.hash != item.Hash()) continue;
        found = true;
        model.isPurchased = item.GetPurchased();
        model.alreadyPayed = item.AlreadyPayed();
        model.isEquipped = item.IsEquipped();
    }
    if (!found) _saveModelsList.push_back({item.Hash(), item.GetPurchased(), item.IsEquipped(), item.AlreadyPayed()});
}

namespace {

using Json = nlohmann::ordered_json;

// Cuts the value to 64 bytes so that a large damaged one cannot flood the log.
std::string Shown(const Json& value) { return value.dump().substr(0, 64); }

// On a problem the target is left alone, so the record keeps the default it was created with,
// which is false.
void ReadFlag(const Json& record, const char* field, bool& target, const std::string& where, std::vector<std::string>& problems) {
    auto it = record.find(field);
    if (it == record.end()) {
        problems.push_back(where + " has no " + field);
    } else if (!it->is_boolean()) {
        problems.push_back(where + ": " + field + " is " + Shown(*it) + ", not true or false");
    } else {
        target = it->get<bool>();
    }
}

// A whole number within [0, INT_MAX]; 1e300, 4294967396 or -1 are wrong values, never wrapped.
bool ReadCount(const Json& record, const char* field, int& target, const std::string& where, std::vector<std::string>& problems) {
    auto it = record.find(field);
    if (it == record.end()) {
        problems.push_back(where + " has no " + field);
        return false;
    }
    // Accepts both ways the library stores whole numbers. Numbers written with a fraction or
    // exponent are held as floating point and are refused, even 5.0.
    const bool whole = it->is_number_unsigned() || (it->is_number_integer() && it->get<std::int64_t>() >= 0);
    // Compared in 64 bits before narrowing: 4294967396 cast straight to a 32-bit int would come
    // out as a plausible 100.
    if (!whole || it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        problems.push_back(where + ": " + field + " is " + Shown(*it) + ", not a count from 0 to " +
                           std::to_string(std::numeric_limits<int>::max()));
        return false;
    }
    target = static_cast<int>(it->get<std::uint64_t>());
    return true;
}

bool ReadHash(const Json& record, std::string& hash) {
    if (!record.is_object()) return false;
    auto it = record.find("hash");
    // The hash is the key that links a record to its item, so an empty one is refused like a
    // missing one.
    if (it == record.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return false;
    hash = it->get<std::string>();
    return true;
}

void RecoverRecords(const Json& json, ShopSaverData& data, std::vector<std::string>& problems) {
    auto list = json.find("_saveModelsList");
    // A missing list is a problem here, because saving writes it even when it is empty.
    if (list == json.end() || !list->is_array()) {
        problems.push_back("_saveModelsList is missing or not a list");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& record = (*list)[i];
        const std::string where = "record " + std::to_string(i);
        SaveModel model;
        if (!ReadHash(record, model.hash)) {
            problems.push_back(where + " is dropped: it has no item hash");
            continue;
        }
        // Each field fails on its own. A record with a hash, isPurchased true, alreadyPayed -1 and
        // no isEquipped stays purchased, gets 0 and false for the other two, and reports two
        // problems.
        ReadFlag(record, "isPurchased", model.isPurchased, where, problems);
        ReadFlag(record, "isEquipped", model.isEquipped, where, problems);
        ReadCount(record, "alreadyPayed", model.alreadyPayed, where, problems);
        data._saveModelsList.push_back(std::move(model));
    }
}

void RecoverPendingGrants(const Json& json, ShopSaverData& data, std::vector<std::string>& problems) {
    auto list = json.find("_pendingGrants");
    // Not a problem: the list is left out of the file when no purchase is pending.
    if (list == json.end()) return;
    if (!list->is_array()) {
        problems.push_back("_pendingGrants is not a list");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string where = "pending grant " + std::to_string(i);
        PendingGrant grant;
        auto key = entry.is_object() ? entry.find("currencyKey") : entry.end();
        // Unlike item records, an entry is kept only if every field reads. A coinsBefore defaulted
        // to 0 would differ from a stored 300 and make an unpaid purchase look paid. A bad count
        // adds its own message besides the one below.
        const bool sound = ReadHash(entry, grant.hash) && key != entry.end() && key->is_string() &&
                           ReadCount(entry, "coinsBefore", grant.coinsBefore, where, problems) &&
                           ReadCount(entry, "price", grant.price, where, problems);
        if (!sound) {
            problems.push_back(where + " is dropped: it does not read");
            continue;
        }
        grant.currencyKey = key->get<std::string>();
        data._pendingGrants.push_back(std::move(grant));
    }
}

} // namespace

ShopSaverData ShopSaverData::Recover(const nlohmann::ordered_json& json, std::vector<std::string>& problems) {
    ShopSaverData data;
    if (!json.is_object()) {
        problems.push_back("the file is not a JSON object");
        // Returns empty data, so every catalogue item is then given a new record from its
        // defaults.
        return data;
    }
    RecoverRecords(json, data, problems);
    RecoverPendingGrants(json, data, problems);
    return data;
}

} // namespace game
