#pragma once

#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"

namespace game {

// What tests set on a screen in place of a builder.
struct BaseScreenTestAccess {
    static void SetExitableState(BaseScreen& screen, ExitableState* value) { screen._exitableState = value; }
    static void SetPlayTweenAnimationsAfterShow(BaseScreen& screen, bool value) { screen._playTweenAnimationsAfterShow = value; }
};

} // namespace game
