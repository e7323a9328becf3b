#pragma once

#include "game/WexoToolKit/Runtime/Core/RateUsManager.h"
#include "game/WexoToolKit/UIElements/RateUs/RateUsView.h"

namespace game {

// What tests read of the rate-us manager that the game does not.
struct RateUsManagerTestAccess {
    // How many prompts opened in this run.
    static int PromptsShown(const RateUsManager& manager) { return manager._promptsShown; }
    // The prompt opened last, while it is open.
    static RateUsView* LastView(const RateUsManager& manager) { return manager._lastView.Get(); }
};

} // namespace game
