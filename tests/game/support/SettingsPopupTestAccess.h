#pragma once

#include "game/Modules/UIModule/Scripts/Popups/SettingsPopup.h"

namespace game {

// What tests set on the settings pop-up in place of a builder.
struct SettingsPopupTestAccess {
    static void SetCloseBtn(SettingsPopup& popup, engine::Button* value) { popup._closeBtn = value; }
};

} // namespace game
