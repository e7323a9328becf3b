/*
 * Holds one settings object for the whole process and turns its enciphered key store into names
 * and keys. Instance loads the asset and keeps the pointer until SetInstance(nullptr) clears it.
 * GetKey runs Decrypt on each call, which goes from base64 text through AESDecryption and a JSON
 * parse to a map. No deciphered key is kept between calls, so code that needs several keys does
 * less work by calling Decrypt once.
 */
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Data/EncryptedKeys.h"
#include "game/WexoToolKit/Runtime/Data/Encryption.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

namespace {

// Returns a reference to the pointer itself, so Instance can fill it and SetInstance can clear it.
// Clearing does not delete the settings.
SDKSettings*& Held() {
    static SDKSettings* held = nullptr;
    return held;
}

// Made once and then reused: values changed through the non-const getters survive
// SetInstance(nullptr) if the next load fails too.
SDKSettings& Fallback() {
    static std::unique_ptr<SDKSettings> fallback;
    if (!fallback) fallback = std::make_unique<SDKSettings>();
    return *fallback;
}

} // namespace

SDKSettings& SDKSettings::Instance() {
    SDKSettings*& held = Held();
    if (!held) {
        held = engine::Resources::Load<SDKSettings>(RESOURCE_PATH);
        if (!held) {
            engine::Log::Error("[SDKSettings] No settings at {}; the defaults are used", RESOURCE_PATH);
            // The fallback is held like a loaded asset, so the error is logged once and the asset
            // is not tried again until SetInstance(nullptr).
            held = &Fallback();
        }
    }
    return *held;
}

void SDKSettings::SetInstance(SDKSettings* settings) {
    if (settings) return;
    Held() = nullptr;
}

void SDKSettings::Deserialize(const engine::AssetReader& reader) {
    Asset::Deserialize(reader);
    reader.ReadRef("_textKeys", _textKeys);
    reader.Read("_adsSettings", _adsSettings);
    reader.Read("_userConcentSettings", _userConcentSettings);
    reader.Read("_subscriptionSettings", _subscriptionSettings);
    reader.Read("_StoreSettings", _StoreSettings);
    reader.Read("_rateUsSettings", _rateUsSettings);
    reader.Read("_remoteConfigSettings", _remoteConfigSettings);
    reader.Read("_monetizationSettings", _monetizationSettings);
    reader.Read("_loadingScreenSettings", _loadingScreenSettings);
    reader.Read("_mockViewSettings", _mockViewSettings);
    reader.Read("_noInternetConnectionSettings", _noInternetConnectionSettings);
    reader.Read("isAmazon", isAmazon);
}

std::map<std::string, std::string> SDKSettings::Decrypt() const {
    std::map<std::string, std::string> keys;
    if (!_textKeys || _textKeys->text().empty()) {
        engine::Log::Error("[SDKSettings] The settings hold no key store");
        return keys;
    }
    std::optional<std::string> plain = Encryption::AESDecryption(_textKeys->text());
    if (!plain) return keys;
    const nlohmann::json parsed = engine::JsonText::Parse(*plain);
    if (!parsed.is_object() || !parsed.contains("keys") || !parsed["keys"].is_array()) {
        engine::Log::Error("[SDKSettings] The deciphered key store is not a key list");
        return keys;
    }
    for (const nlohmann::json& pair : parsed["keys"]) {
        // An entry without a string name is skipped without a log and the rest are still read. The
        // object test must come first, because value() throws on anything but an object.
        if (!pair.is_object() || !pair.value("_keyName", nlohmann::json()).is_string()) continue;
        const std::string name = pair["_keyName"].get<std::string>();
        // A missing or non-string key still enters the map as "", so GetKey answers "" for that
        // name without logging an unknown name.
        const nlohmann::json key = pair.value("_key", nlohmann::json(""));
        const std::string value = key.is_string() ? key.get<std::string>() : std::string();
        if (!keys.emplace(name, value).second) {
            engine::Log::Error("[SDKSettings] The key store names \"{}\" more than once; its first key is kept", name);
        }
    }
    return keys;
}

std::string SDKSettings::GetKey(const std::string& keyName) const {
    const std::map<std::string, std::string> keys = Decrypt();
    auto it = keys.find(keyName);
    if (it != keys.end()) return it->second;
    WexoGamesLoger::DebugError("No such key name as = " + keyName);
    return {};
}

} // namespace game
