/*
 * Reads the enciphered text as stored; no decoding or deciphering happens here.
 */
#include "game/WexoToolKit/Runtime/Data/EncryptedKeys.h"

#include "engine/assets/AssetReader.h"

namespace game {

void EncryptedKeys::Deserialize(const engine::AssetReader& reader) {
    Asset::Deserialize(reader);
    reader.Read("text", _text);
}

} // namespace game
