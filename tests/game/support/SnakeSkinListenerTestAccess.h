#pragma once

#include "game/Scripts/Core/Gameplay/Skins/SnakeSkinListener.h"

namespace game {

// What tests set on a skin listener in place of a builder.
struct SnakeSkinListenerTestAccess {
    static void SetParent(SnakeSkinListener& listener, engine::Transform* value) { listener._parent = value; }
};

} // namespace game
