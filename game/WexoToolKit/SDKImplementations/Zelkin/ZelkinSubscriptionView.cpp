/*
 * Runs an offer screen by selection rather than by pointer. The first enable or, failing that,
 * Start remembers the selected object and moves the selection to the continue button; Close hands
 * it back. Start also wires both buttons and begins the timer that reveals the close button.
 * Buttons and the event system are held as references and checked at each use, since they may be
 * missing.
 */
#include "game/WexoToolKit/SDKImplementations/Zelkin/ZelkinSubscriptionView.h"

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/RemoteConfigValues.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace game {

void ZelkinSubscriptionView::Start() {
    // The click handlers hold a reference instead of a bare pointer, so a click that arrives once
    // the view is gone finds null and does nothing.
    engine::Ref<ZelkinSubscriptionView> self(this);
    if (engine::Button* button = buttonContinue.Get()) {
        _continueToken = button->Clicked.Subscribe([self] {
            if (ZelkinSubscriptionView* view = self.Get()) view->OnClickContinueButton();
        });
    }
    if (engine::Button* button = closeButton.Get()) {
        _closeToken = button->Clicked.Subscribe([self] {
            if (ZelkinSubscriptionView* view = self.Get()) view->OnClickCloseButton();
        });
        // Hidden here and not in the template; ShowCloseButtonLater undoes both calls.
        button->gameObject()->SetActive(false);
        button->SetInteractable(false);
    }
    if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::main());
    eventSystem = engine::Ref<engine::EventSystem>(engine::EventSystem::current());
    if (engine::EventSystem* system = eventSystem.Get()) {
        engine::Button* first = buttonContinue.Get();
        system->SetFirstSelectedGameObject(first ? first->gameObject() : nullptr);
        // Covers a first enable that found no event system. It must come before SelectContinue, or
        // the continue button itself would be remembered as the previous selection.
        if (!_previousTaken) TakePreviousSelection(system);
        SelectContinue(system);
    }
    StartRoutine(ShowCloseButtonLater());
}

void ZelkinSubscriptionView::OnEnable() {
    engine::EventSystem* system = engine::EventSystem::current();
    // The first enable comes before Start: what was selected before the screen opened is taken here,
    // before the continue button takes the selection.
    if (system && !_previousTaken) TakePreviousSelection(system);
    SelectContinue(system);
}

// The flag is set even when nothing was selected, so a later enable cannot replace the remembered
// object with one of this screen's own.
void ZelkinSubscriptionView::TakePreviousSelection(engine::EventSystem* system) {
    previousSelectedObject = engine::Ref<engine::GameObject>(system->currentSelectedGameObject());
    _previousTaken = true;
}

void ZelkinSubscriptionView::OnDestroy() {
    if (engine::Button* button = buttonContinue.Get()) button->Clicked.Unsubscribe(_continueToken);
    if (engine::Button* button = closeButton.Get()) button->Clicked.Unsubscribe(_closeToken);
}

engine::Routine ZelkinSubscriptionView::ShowCloseButtonLater() {
    co_await engine::WaitForSeconds{static_cast<float>(RemoteConfigValues::sub_close_btn_delay_appear())};
    // The button is looked up after the wait, because it may have been destroyed meanwhile.
    if (engine::Button* button = closeButton.Get()) {
        button->gameObject()->SetActive(true);
        button->SetInteractable(true);
    }
}

void ZelkinSubscriptionView::Reenable() { SelectContinue(eventSystem.Get()); }

void ZelkinSubscriptionView::Close() {
    if (_closing) return;
    // Set before OnClose is raised, so a handler that calls Close again returns at once.
    _closing = true;
    engine::EventSystem* system = eventSystem.Get();
    // The selection goes back before OnClose, so a handler that selects something of its own has
    // the last word.
    if (engine::GameObject* previous = previousSelectedObject.Get(); previous && system) system->SetSelectedGameObject(previous);
    OnClose.Invoke();
    engine::GameObject::Destroy(gameObject());
}

// Does nothing without an event system or a button, so callers may pass null.
void ZelkinSubscriptionView::SelectContinue(engine::EventSystem* system) {
    engine::Button* button = buttonContinue.Get();
    if (system && button) system->SetSelectedGameObject(button->gameObject());
}

} // namespace game
