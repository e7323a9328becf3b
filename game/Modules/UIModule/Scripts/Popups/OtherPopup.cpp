/*
 * Follows the close button from the end of the fade-in to the end of the fade-out; a press raises
 * the params event first, then starts this popup's own fade-out.
 */
#include "game/Modules/UIModule/Scripts/Popups/OtherPopup.h"

#include "game/Modules/UIModule/Scripts/Popups/OtherPopupWithParamsEvent.h"

#include "engine/ui/Button.h"

namespace game {

void OtherPopup::OnShown() {
    NoParamPopup::OnShown();
    // A second opening can reach this line with no OnHidden between; the token check keeps one
    // press from running OnClose twice.
    if (engine::Button* button = _closeBtn.Get(); button && !_closeToken) _closeToken = button->Clicked.Subscribe([this] { OnClose(); });
}

void OtherPopup::OnHidden() {
    if (engine::Button* button = _closeBtn.Get(); button && _closeToken) button->Clicked.Unsubscribe(_closeToken);
    _closeToken = 0;
    NoParamPopup::OnHidden();
}

void OtherPopup::OnClose() {
    if (_openOtherWithParamsPopup) _openOtherWithParamsPopup->Raise(OtherPopupWithParamsData("Sample", 999));
    Close();
}

} // namespace game
