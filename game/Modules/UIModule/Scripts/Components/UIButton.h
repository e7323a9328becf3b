#pragma once

#include "engine/core/Object.h"
#include "engine/signals/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"

#include <functional>

namespace engine {
class TweenAnimationComponent;
}

namespace game {

// The game's button: a pointer click first plays the object's "click" animations and reaches the
// click listeners only when the animation component completes (with the data of the last tap made
// during the animation). Taps during a running animation raise _onEnginePointerClicked each time
// but deliver once. With IsDefaultAnimationInteract off, every tap is delivered at once and nothing
// plays. A button without a "click" animation of its own to follow delivers at once as well.
// Completing rewinds only this button's own "click" animations. The button plays no sound.
// A submit (remote, keyboard) is delivered at once, as by the engine's button.
class UIButton : public engine::Button {
public:
    using OnPointerClicked = std::function<void(engine::PointerEventData&)>;

    static constexpr const char* CLICK_ID = "click";

    // Deliver a click only after the "click" animation has completed.
    bool IsDefaultAnimationInteract = true;

    // The replaced pointer entry: ignored while the button's own interactable flag is off.
    void OnPointerClick(engine::PointerEventData& data) override;

    bool isClickAnimationPlaying() const { return _isClickAnimationPlaying; }
    // Deliveries waiting for the animation.
    int pendingDeliveries() const { return static_cast<int>(_onPointerClicked.HandlerCount()); }

protected:
    // The engine button's creation step, then takes the animation component and follows its completion.
    void Awake() override;
    void OnDestroy() override;

private:
    friend struct UIButtonTestAccess;

    // The followed animation component carries the id "click".
    bool HasClickAnimation() const;
    void OnCompleteClick();
    void Deliver();

    // The component whose completion delivers the click; when unset at creation, the object's
    // animation component with the id "click" (else its first one).
    engine::Ref<engine::TweenAnimationComponent> _tweenAnimation;
    // Raised at once for every accepted tap.
    engine::Signal<> _onEnginePointerClicked;

    engine::Signal<engine::PointerEventData&> _onPointerClicked;
    engine::SubscriptionToken _onPointerClickedCurrent = 0;
    engine::PointerEventData _pointerEventData;
    bool _isClickAnimationPlaying = false;
    engine::Ref<engine::TweenAnimationComponent> _subscribedAnimation;
    engine::SubscriptionToken _completeToken = 0;
};

} // namespace game
