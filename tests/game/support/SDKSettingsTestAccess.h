#pragma once

#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"

namespace game {

// What tests set on the toolkit's settings in place of the shipped key store.
struct SDKSettingsTestAccess {
    // Points the settings at another key store (null: none).
    static void SetTextKeys(SDKSettings& settings, EncryptedKeys* textKeys) { settings._textKeys = textKeys; }
};

} // namespace game
