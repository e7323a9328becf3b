#pragma once

#include "game/Modules/UIModule/Scripts/UIItems/StarContainer.h"

namespace game {

// What tests set on a star row in place of a builder.
struct StarContainerTestAccess {
    static void AddStar(StarContainer& container, Star* value) { container._stars.emplace_back(value); }
};

} // namespace game
