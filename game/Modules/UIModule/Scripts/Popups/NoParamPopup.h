#pragma once

#include "game/Modules/UIModule/Scripts/Popups/BasePopup.h"

#include "engine/signals/GameEvent.h"

namespace game {

// A popup opened by a no-payload event asset; when it has faded out it raises onCloseEvent (when
// set). An opening event of another type is logged and the popup never opens.
class NoParamPopup : public BasePopup<engine::VoidEvent> {
public:
    engine::VoidEvent* onCloseEvent = nullptr;

protected:
    void SubscribeShowElement() override;
    void UnsubscribeShowElement() override;
    // Base: raises onCloseEvent.
    void OnHidden() override;

private:
    engine::SubscriptionToken _showToken = 0;
};

} // namespace game
