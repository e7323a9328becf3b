#include "game/Modules/UIModule/Scripts/Components/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenAnimationComponent.h"

namespace game {

void UIButton::Awake() {
    engine::Button::Awake();
    if (!_tweenAnimation) {
        engine::TweenAnimationComponent* first = nullptr;
        for (engine::TweenAnimationComponent* component : gameObject()->GetComponents<engine::TweenAnimationComponent>()) {
            if (!first) first = component;
            if (component->id() == CLICK_ID) {
                first = component;
                break;
            }
        }
        _tweenAnimation = first;
    }
    if (engine::TweenAnimationComponent* animation = _tweenAnimation.Get()) {
        _subscribedAnimation = animation;
        _completeToken = animation->Completed.Subscribe([this] { OnCompleteClick(); });
    }
}

void UIButton::OnDestroy() {
    if (engine::TweenAnimationComponent* animation = _subscribedAnimation.Get()) animation->Completed.Unsubscribe(_completeToken);
    _subscribedAnimation = nullptr;
    _completeToken = 0;
    engine::Button::OnDestroy();
}

void UIButton::OnPointerClick(engine::PointerEventData& data) {
    if (!interactable()) return;
    _pointerEventData = data;
    if (!_isClickAnimationPlaying) {
        _onPointerClickedCurrent = _onPointerClicked.Subscribe([this](engine::PointerEventData& tap) { engine::Button::OnPointerClick(tap); });
    }
    _onEnginePointerClicked.Invoke();
    if (IsDefaultAnimationInteract && HasClickAnimation()) {
        _isClickAnimationPlaying = true;
        if (engine::TweenAnimationComponent* animation = gameObject()->GetComponent<engine::TweenAnimationComponent>()) {
            animation->PlayById(CLICK_ID);
        }
        return;
    }
    Deliver();
}

bool UIButton::HasClickAnimation() const {
    // Only a "click" animation that the button follows to its end can deliver the click later.
    const engine::TweenAnimationComponent* followed = _subscribedAnimation.Get();
    return followed && followed->id() == CLICK_ID;
}

void UIButton::Deliver() {
    // The handler list is snapshotted for the call, so removing the current delivery right after is safe.
    _onPointerClicked.Invoke(_pointerEventData);
    _onPointerClicked.Unsubscribe(_onPointerClickedCurrent);
    _onPointerClickedCurrent = 0;
}

void UIButton::OnCompleteClick() {
    Deliver();
    // Only this button's own "click" animations go back to their start: another button's click
    // animation with the same id keeps running.
    if (engine::TweenAnimationComponent* animation = gameObject()->GetComponent<engine::TweenAnimationComponent>()) {
        animation->RewindById(CLICK_ID);
    }
    _isClickAnimationPlaying = false;
}

} // namespace game
