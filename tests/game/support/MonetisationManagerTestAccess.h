#pragma once

#include "game/WexoToolKit/Runtime/Core/MonetisationManager.h"

namespace game {

// What tests read of the monetisation manager that the game does not.
struct MonetisationManagerTestAccess {
    // How often TryAutoShowConsent was called.
    static int AutoShowAttempts(const MonetisationManager& manager) { return manager._autoShowAttempts; }
};

} // namespace game
