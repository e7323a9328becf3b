#pragma once

#include "game/Scripts/Core/Shop/ShopData.h"

namespace game {

// What tests do to the shop model that a run never does.
struct ShopDataTestAccess {
    // Forgets the model loaded last (its asset stays with the registry).
    static void Forget() { ShopData::_instance = nullptr; }
};

} // namespace game
