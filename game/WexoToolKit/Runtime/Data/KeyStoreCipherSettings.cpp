/*
 * Picks the AES key and the vector for the key store, each on its own: the environment is asked
 * first, then the settings asset, so one may come from a variable and the other from the asset.
 * Neither length is checked here, and no chosen value is kept between calls.
 */
#include "game/WexoToolKit/Runtime/Data/KeyStoreCipherSettings.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

#include <cstdlib>

namespace game {

namespace {

std::string Choose(const char* variable, const std::string& (KeyStoreCipherSettings::*field)() const, const char* what) {
    // A variable set to an empty string counts as unset, so the asset is still consulted.
    if (const char* overridden = std::getenv(variable); overridden && *overridden) return overridden;
    if (auto* settings = engine::Resources::Load<KeyStoreCipherSettings>(KeyStoreCipherSettings::RESOURCE_PATH)) {
        if (!(settings->*field)().empty()) return (settings->*field)();
    }
    engine::Log::Error("[KeyStoreCipherSettings] No key-store {} in {} or {}; no key can be read", what,
                       KeyStoreCipherSettings::RESOURCE_PATH, variable);
    return {};
}

} // namespace

std::string KeyStoreCipherSettings::CurrentKey() { return Choose(KEY_VARIABLE, &KeyStoreCipherSettings::key, "key"); }

std::string KeyStoreCipherSettings::CurrentIv() { return Choose(IV_VARIABLE, &KeyStoreCipherSettings::iv, "initialisation vector"); }

void KeyStoreCipherSettings::Deserialize(const engine::AssetReader& reader) {
    Asset::Deserialize(reader);
    reader.Read("key", _key);
    reader.Read("iv", _iv);
}

} // namespace game
