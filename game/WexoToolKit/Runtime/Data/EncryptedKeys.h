#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace game {

// The key store: a text asset holding the base64 text of the enciphered key list. Made by the
// key-store tool (tools/keystore), never edited by hand.
class EncryptedKeys : public engine::Asset {
public:
    // The base64 text; empty when the asset holds none.
    const std::string& text() const { return _text; }
    // Replaces the text (tests).
    void SetText(std::string text) { _text = std::move(text); }

    void Deserialize(const engine::AssetReader& reader) override;

private:
    std::string _text;
};

} // namespace game
