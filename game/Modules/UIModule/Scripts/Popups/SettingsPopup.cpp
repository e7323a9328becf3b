/*
 * Listens to the close button between OnShown and OnHidden; neither calls its base, which leaves
 * out the base's screen switch and close event.
 */
#include "game/Modules/UIModule/Scripts/Popups/SettingsPopup.h"

#include "engine/ui/Button.h"

namespace game {

void SettingsPopup::OnShown() {
    if (!_closeBtn) return;
    // Drops the handler of an earlier opening that never reached OnHidden.
    if (_closeToken) _closeBtn->Clicked.Unsubscribe(_closeToken);
    engine::Ref<SettingsPopup> self(this);
    _closeToken = _closeBtn->Clicked.Subscribe([self] {
        if (SettingsPopup* popup = self.Get()) popup->OnClose();
    });
}

void SettingsPopup::OnClose() { Close(); }

void SettingsPopup::OnHidden() {
    if (_closeBtn && _closeToken) _closeBtn->Clicked.Unsubscribe(_closeToken);
    _closeToken = 0;
}

} // namespace game
