#pragma once

#include "game/Modules/UIModule/Scripts/Components/UIButton.h"

namespace game {

// What tests hear on the game's button that a run keeps inside it.
struct UIButtonTestAccess {
    // Raised at once for every accepted tap.
    static engine::Signal<>& OnEnginePointerClicked(UIButton& button) { return button._onEnginePointerClicked; }
};

} // namespace game
