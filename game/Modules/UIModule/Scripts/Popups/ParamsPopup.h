#pragma once

#include "game/Modules/UIModule/Scripts/Popups/BasePopup.h"

#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "engine/signals/GameEvent.h"

#include <typeindex>

namespace game {

// A popup opened by an event asset that carries a payload: the payload is handed to SetParams
// before the fade-in starts. An opening event of another type logs "Cannot convert type {0} to {1}"
// (at initialisation and again at destruction) and the popup never opens.
template <typename TPayload, typename TEvent = engine::GameEvent<TPayload>>
class ParamsPopup : public BasePopup<TEvent> {
public:
    // The event's handler: the payload first, then the fade-in.
    void ShowElementWithParams(TPayload payload) {
        SetParams(payload);
        this->ShowElement();
    }

protected:
    virtual void SetParams(TPayload payload) = 0;

    void SubscribeShowElement() override {
        if (!this->_onShowEvent) {
            LogConversion();
            return;
        }
        engine::Ref<ParamsPopup> self(this);
        _showToken = this->_onShowEvent->Subscribe([self](TPayload payload) {
            if (ParamsPopup* popup = self.Get()) popup->ShowElementWithParams(payload);
        });
    }

    void UnsubscribeShowElement() override {
        if (!this->_onShowEvent) {
            LogConversion();
            return;
        }
        if (_showToken) this->_onShowEvent->Unsubscribe(_showToken);
        _showToken = 0;
    }

private:
    static void LogConversion() {
        engine::Log::Error("Cannot convert type {0} to {1}", engine::TypeName(typeid(engine::VoidEvent)), engine::TypeName(typeid(TEvent)));
    }

    engine::SubscriptionToken _showToken = 0;
};

} // namespace game
