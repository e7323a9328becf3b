#pragma once

#include "game/Modules/UIModule/Scripts/Popups/OtherPopup.h"

namespace game {

// What tests read of the sample popup's wiring.
struct OtherPopupTestAccess {
    static OtherPopupWithParamsEvent* OpenOtherWithParamsPopup(const OtherPopup& popup) { return popup._openOtherWithParamsPopup; }
    static const engine::Ref<engine::Button>& CloseBtn(const OtherPopup& popup) { return popup._closeBtn; }
};

} // namespace game
