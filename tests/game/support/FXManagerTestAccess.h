#pragma once

#include "game/Scripts/Helpers/FxManager/FXManager.h"

namespace game {

// What tests set on the effects manager in place of a builder.
struct FXManagerTestAccess {
    static void SetFxSettings(FXManager& manager, FxSettings* value) { manager._fxSettings = value; }
    static engine::Transform* UiPooL(const FXManager& manager) { return manager._uiPooL; }
};

} // namespace game
