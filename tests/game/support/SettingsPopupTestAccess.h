#pragma once

#include "game/Modules/UIModule/Scripts/Popups/SettingsPopup.h"

namespace game {

// What tests set on the settings pop-up in place of a builder, and what they read of the wiring.
struct SettingsPopupTestAccess {
    static void SetCloseBtn(SettingsPopup& popup, engine::Button* value) { popup._closeBtn = value; }
    static engine::Button* CloseBtn(const SettingsPopup& popup) { return popup._closeBtn; }
};

} // namespace game
