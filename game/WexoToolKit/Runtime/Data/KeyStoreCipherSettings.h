#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace game {

// The key and initialisation vector with which the key store is enciphered. They live in this
// configuration asset (resource "ToolkitDataFiles/KeyStoreCipher"), not in the code; the environment
// variables COILFRAY_KEYSTORE_AES_KEY and COILFRAY_KEYSTORE_AES_IV override them at run time, so a
// build can ship without them. The key is 32 ASCII characters, the vector 16.
class KeyStoreCipherSettings : public engine::Asset {
public:
    static constexpr const char* RESOURCE_PATH = "ToolkitDataFiles/KeyStoreCipher";
    static constexpr const char* KEY_VARIABLE = "COILFRAY_KEYSTORE_AES_KEY";
    static constexpr const char* IV_VARIABLE = "COILFRAY_KEYSTORE_AES_IV";

    // The key in force: the environment variable when set and not empty, else the asset's; empty
    // (logged) when neither holds one.
    static std::string CurrentKey();
    // The initialisation vector in force, chosen like the key.
    static std::string CurrentIv();

    const std::string& key() const { return _key; }
    const std::string& iv() const { return _iv; }
    void Deserialize(const engine::AssetReader& reader) override;

private:
    std::string _key;
    std::string _iv;
};

} // namespace game
