/*
 * Writes the payload into the text before the fade-in starts, and follows the close button from
 * OnShown until OnHidden.
 */
#include "game/Modules/UIModule/Scripts/Popups/OtherPopupWithParams.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void OtherPopupWithParams::OnShown() {
    ParamsPopup::OnShown();
    if (engine::Button* button = _closeBtn.Get(); button && !_closeToken) _closeToken = button->Clicked.Subscribe([this] { OnClose(); });
}

void OtherPopupWithParams::OnHidden() {
    if (engine::Button* button = _closeBtn.Get(); button && _closeToken) button->Clicked.Unsubscribe(_closeToken);
    _closeToken = 0;
}

void OtherPopupWithParams::SetParams(OtherPopupWithParamsData data) {
    // ("Sample", 999) is shown as "Sample 999"; without a text the popup still opens.
    if (engine::Text* text = _text.Get()) text->SetText(data.Param + " " + std::to_string(data.Id));
}

} // namespace game
