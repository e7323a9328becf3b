#pragma once

#include "game/Modules/UIModule/Scripts/Popups/NoParamPopup.h"

namespace engine {
class Button;
}

namespace game {

// The settings popup: its close button closes it. It listens to the button only while it is open
// and never switches the screens underneath nor raises a close event.
class SettingsPopup : public NoParamPopup {
protected:
    void OnShown() override;
    void OnHidden() override;

private:
    friend struct SettingsPopupTestAccess;

    void OnClose();

    engine::Button* _closeBtn = nullptr;

    engine::SubscriptionToken _closeToken = 0;
};

} // namespace game
