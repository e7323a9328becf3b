#pragma once

#include "game/Modules/UIModule/Scripts/Popups/OtherPopupWithParams.h"

namespace game {

// What tests read of the sample params popup's wiring.
struct OtherPopupWithParamsTestAccess {
    static const engine::Ref<engine::Text>& Text(const OtherPopupWithParams& popup) { return popup._text; }
    static const engine::Ref<engine::Button>& CloseBtn(const OtherPopupWithParams& popup) { return popup._closeBtn; }
};

} // namespace game
