/*
 * Keeps a JSON array of granted transaction ids under one stored-settings key. Contains looks an
 * id up; Grant runs the caller's grant and appends the id while OneSave holds the writes back.
 * Grant does not call Contains itself, so callers must ask first to avoid a second grant.
 */
#include "game/WexoToolKit/Runtime/Core/Purchases/GrantedPurchases.h"

#include "engine/assets/JsonText.h"
#include "engine/log/Log.h"
#include "engine/storage/StoredSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>

namespace game {

namespace {

nlohmann::json Read() {
    nlohmann::json list = engine::JsonText::Parse(engine::StoredSettings::GetString(GrantedPurchases::KEY, "[]"));
    if (list.is_array()) return list;
    engine::Log::Error("[GrantedPurchases] The record of granted purchases could not be read; it starts empty");
    return nlohmann::json::array();
}

// Holds the stored settings' writes back until it ends, then saves them at once.
class OneSave {
public:
    OneSave() : _policy(engine::StoredSettings::GetSavePolicy()) { engine::StoredSettings::SetSavePolicy(engine::StoredSettings::SavePolicy::OnFlush); }
    ~OneSave() {
        // The former policy returns first, then Flush writes what was held back, whichever way the
        // scope was left.
        engine::StoredSettings::SetSavePolicy(_policy);
        engine::StoredSettings::Flush();
    }
    OneSave(const OneSave&) = delete;
    OneSave& operator=(const OneSave&) = delete;

private:
    engine::StoredSettings::SavePolicy _policy;
};

} // namespace

bool GrantedPurchases::Contains(const std::string& transactionId) {
    if (transactionId.empty()) return false;
    const nlohmann::json list = Read();
    return std::any_of(list.begin(), list.end(), [&](const nlohmann::json& entry) { return entry.is_string() && entry.get<std::string>() == transactionId; });
}

bool GrantedPurchases::Grant(const std::string& transactionId, const std::string& productId, const std::function<bool()>& grant) {
    OneSave save;
    // Stays true when `grant` throws, since the assignment is then never reached.
    bool granted = true;
    try {
        granted = !grant || grant();
    } catch (const std::exception& error) {
        engine::Log::Error("[GrantedPurchases] The grant of {} threw: {}", productId, error.what());
    } catch (...) {
        engine::Log::Error("[GrantedPurchases] The grant of {} threw", productId);
    }
    if (!granted) return false;
    // Contains never matches an empty id, so recording one would only use up room.
    if (transactionId.empty()) return true;
    nlohmann::json list = Read();
    // New ids go to the end, so trimming takes the oldest: a 257th entry pushes out the first.
    list.push_back(transactionId);
    while (list.size() > LIMIT) list.erase(list.begin());
    engine::StoredSettings::SetString(KEY, list.dump());
    return true;
}

} // namespace game
