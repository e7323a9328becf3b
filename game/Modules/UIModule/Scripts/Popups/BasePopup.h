#pragma once

#include "game/Modules/UIModule/Scripts/Popups/PopupBase.h"

namespace game {

// A popup opened by an event asset of type TEvent (see PopupBase).
template <typename TEvent>
class BasePopup : public PopupBase {
public:
    // The opening event; null when the container gave an event of another type.
    TEvent* onShowEvent() const { return _onShowEvent; }

protected:
    void TakeShowEvent(engine::Asset* onShowEvent) override { _onShowEvent = dynamic_cast<TEvent*>(onShowEvent); }

    TEvent* _onShowEvent = nullptr;
};

} // namespace game
