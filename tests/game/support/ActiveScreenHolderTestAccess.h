#pragma once

#include "game/AmazonFireTvHelper/Input/ActiveScreenHolder.h"

namespace game {

// What tests do to the screen holder that the game never does.
struct ActiveScreenHolderTestAccess {
    // Puts a screen at the end of the list (it becomes CurrentScreen); null is ignored. Nothing in
    // the game lists screens: this is how the list-based behaviour is reached.
    static void ListScreen(ActiveScreenHolder& holder, ISelectFirstUIItem* screen) {
        if (screen) holder._screens.push_back(screen);
    }
};

} // namespace game
