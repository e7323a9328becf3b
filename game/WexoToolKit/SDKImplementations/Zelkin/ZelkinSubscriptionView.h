#pragma once

#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionView.h"

#include "engine/async/Routine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class EventSystem;
class GameObject;
} // namespace engine

namespace game {

// An offer screen driven by a gamepad or a television remote: the continue button holds the
// selection while the screen is up, the close button appears only after the remote delay
// "sub_close_btn_delay_appear" (game time), and closing hands the selection back to whatever held
// it before the screen opened.
class ZelkinSubscriptionView : public SubscriptionView {
public:
    engine::Ref<engine::Button> buttonContinue;
    engine::Ref<engine::Button> closeButton;

    engine::Ref<engine::EventSystem> eventSystem;
    engine::Ref<engine::GameObject> previousSelectedObject;

    // After a failed purchase: the continue button takes the selection again.
    void Reenable() override;
    // Gives the selection back, raises OnClose and destroys the screen; only the first call counts.
    void Close() override;
    void OnClickContinueButton() { OnContinue.Invoke(); }
    void OnClickCloseButton() { Close(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine ShowCloseButtonLater();
    void SelectContinue(engine::EventSystem* system);
    void TakePreviousSelection(engine::EventSystem* system);

    engine::SubscriptionToken _continueToken = 0;
    engine::SubscriptionToken _closeToken = 0;
    bool _closing = false;
    bool _previousTaken = false;
};

} // namespace game
