/*
 * Ties a popup's opening to a no-payload event and raises a closing event once it has faded out;
 * the token kept between subscribing and unsubscribing tells whether there is a handler to remove.
 */
#include "game/Modules/UIModule/Scripts/Popups/NoParamPopup.h"

#include "engine/log/Log.h"

namespace game {

void NoParamPopup::SubscribeShowElement() {
    if (!_onShowEvent) {
        engine::Log::Error("[NoParamPopup] {} was given an opening event that is not a no-payload event; it will not open", name());
        return;
    }
    // The handler holds a Ref, so an event raised after the popup is gone does nothing.
    engine::Ref<NoParamPopup> self(this);
    _showToken = _onShowEvent->Subscribe([self] {
        if (NoParamPopup* popup = self.Get()) popup->ShowElement();
    });
}

void NoParamPopup::UnsubscribeShowElement() {
    if (_onShowEvent && _showToken) _onShowEvent->Unsubscribe(_showToken);
    _showToken = 0;
}

void NoParamPopup::OnHidden() {
    if (onCloseEvent) onCloseEvent->Raise();
}

} // namespace game
