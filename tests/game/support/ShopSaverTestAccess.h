#pragma once

#include "game/Scripts/Core/Shop/ShopSaver.h"

namespace game {

// What tests do to the shop saver that a run never does.
struct ShopSaverTestAccess {
    // The name of the shop's save file in the data folder.
    static const char* ShopDataFileName() { return ShopSaver::_shopDataFileName; }
    // Forgets the held data, so the next Load reads the file again (a run holds it to the end).
    static void Forget() {
        ShopSaver::_tempData.reset();
        ShopSaver::_rewriteAfterFill = false;
        ShopSaver::_initializedToken = 0;
    }
};

} // namespace game
