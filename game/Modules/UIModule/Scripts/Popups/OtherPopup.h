#pragma once

#include "game/Modules/UIModule/Scripts/Popups/NoParamPopup.h"

#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace game {

class OtherPopupWithParamsEvent;

// A sample popup whose close button opens the sample params popup with ("Sample", 999) while it
// fades out itself.
class OtherPopup : public NoParamPopup {
public:
    // Raises the params popup's event, then closes.
    void OnClose();

protected:
    // Follows the close button.
    void OnShown() override;
    // Stops following it.
    void OnHidden() override;

private:
    friend struct OtherPopupTestAccess;
    friend struct TemplateUiSetup;

    OtherPopupWithParamsEvent* _openOtherWithParamsPopup = nullptr;
    engine::Ref<engine::Button> _closeBtn;

    engine::SubscriptionToken _closeToken = 0;
};

} // namespace game
