#pragma once

#include "game/Modules/UIModule/Scripts/Popups/OtherPopupWithParamsEvent.h"
#include "game/Modules/UIModule/Scripts/Popups/ParamsPopup.h"

#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

// The sample params popup: shows "<Param> <Id>" and closes with its close button.
class OtherPopupWithParams : public ParamsPopup<OtherPopupWithParamsData, OtherPopupWithParamsEvent> {
public:
    void OnClose() { Close(); }

protected:
    void OnShown() override;
    void OnHidden() override;
    void SetParams(OtherPopupWithParamsData data) override;

private:
    friend struct OtherPopupWithParamsTestAccess;
    friend struct TemplateUiSetup;

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Button> _closeBtn;

    engine::SubscriptionToken _closeToken = 0;
};

} // namespace game
