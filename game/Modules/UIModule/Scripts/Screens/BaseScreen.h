#pragma once

#include "game/AmazonFireTvHelper/Input/IChangeInteraction.h"
#include "game/AmazonFireTvHelper/Input/ISelectFirstUIItem.h"
#include "game/Components/AudioComponent/Core/SoundClipType.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/GameEvent.h"
#include "engine/signals/Signal.h"

#include <memory>
#include <vector>

namespace engine {
class Canvas;
class CanvasGroup;
class Tween;
class TweenAnimationComponent;
} // namespace engine

namespace game {

class ExitableState;
class IAudioPlayer;

// The base of every full screen: it follows one state of the game's state machine, fading in when
// the state is entered and out when it is left (both fades of a state change run side by side).
// Its object carries a canvas group (added when missing) and a canvas. It is made hidden (alpha 0,
// canvas off, not interactable) and becomes interactable only when a fade-in completes; a fade-out
// keeps it interactable until it completes. Popups switch its canvas off and on through the
// changeScreenState event asset when it names one.
//
// Overrides of the virtual steps call the base version first wherever it does work (see each).
// Both fades are linked to the screen's object. A screen shown during its fade-out stops that
// fade-out, so it ends shown; a screen without a state logs an error and stays hidden for good.
class BaseScreen : public engine::Component, public ISelectFirstUIItem, public IChangeInteraction {
public:
    ENGINE_INJECT_CONSTRUCT(engine::Component)

    engine::Signal<> showStarted;
    engine::Signal<> hideStarted;
    engine::Signal<> showFinished;
    engine::Signal<> hideFinished;
    // Optional: popups raise it false to switch the canvas off and true to switch it on.
    engine::BoolEvent* changeScreenState = nullptr;
    bool showPopupInterstitialOnShow = false;
    // Unknown (-1): no sound.
    SoundClipType soundClipTypeOnShow = SoundClipType::Unknown;

    // Runs Hide.
    void Close();
    // The bound state's enter and exit handlers.
    void OnStateEnter();
    void OnStateExit();

    // While the screen is interactable, selects its main control (the event system's first-selected
    // one when it is the screen's) or else its first usable control; with no selectable control at
    // all it stops looking for good.
    void SelectFirstUIItem() override;
    // For a screen whose keys do something else (the round's, where the arrows steer): it never
    // takes the keyboard's selection.
    void NeverSelectControls() { _hasChildrenSelectable = false; }
    // The canvas group's interactable flag.
    void SetInteraction(bool interactable) override;

    bool isShown() const { return _isShown; }
    bool state() const { return _state; }
    const std::shared_ptr<engine::Tween>& showTween() const { return _showTween; }
    const std::shared_ptr<engine::Tween>& hideTween() const { return _hideTween; }
    engine::CanvasGroup* canvasGroup() const { return _canvasGroup; }
    engine::Canvas* canvas() const { return _canvas; }
    // The animation components the screen restarts and plays, in hierarchy order.
    std::vector<engine::TweenAnimationComponent*> animations() const;

protected:
    // The creation step: takes the canvas group and canvas, collects the animations, subscribes,
    // then InitScreen.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    // Base: subscribes the state's exit (and enter for an AssetState) and changeScreenState.
    virtual void SubscribeToStateEvents();
    virtual void UnsubscribeFromStateEvents();
    // Base: hides the screen, then OnInited.
    virtual void InitScreen();
    // Base: the canvas's enabled flag follows the value, shown or not.
    virtual void OnChangeScreenState(bool value);
    virtual void OnInited() {}
    // Base: unsubscribes and leaves the active-screen holder.
    virtual void OnDestroyed();
    // Base: interactable, raycasts blocked, canvas on, alpha 1, shown; joins the active-screen holder.
    virtual void OnShown();
    // Base: restarts the animations (when asked), asks for the interstitial (when asked), plays the sound.
    virtual void OnStartedShowing();
    virtual void OnStartedHiding() {}
    // Base: leaves the active-screen holder.
    virtual void OnHidden();
    // Base: the fade-in (logs "Canvas is null on <name>" and does nothing without a canvas).
    virtual void Show();
    // Base: the fade-out.
    virtual void Hide();

    // The state the screen follows: an AssetState (enter and exit) or a payload state (exit only;
    // the derived screen subscribes its enter).
    ExitableState* _exitableState = nullptr;
    float _animDuration = 0.5f;
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::Canvas* _canvas = nullptr;
    std::vector<engine::Ref<engine::TweenAnimationComponent>> _animations;
    std::shared_ptr<engine::Tween> _showTween;
    std::shared_ptr<engine::Tween> _hideTween;
    bool _state = false;
    bool _isShown = false;
    bool _hasChildrenSelectable = true;
    IAudioPlayer* _audioPlayer = nullptr;

private:
    friend struct BaseScreenTestAccess;
    friend class BattlePassScreensSetup;
    friend class GameScreensSetup;
    friend class ShopScreenSetup;

    void Construct(engine::Optional<IAudioPlayer> audioPlayer);
    void CollectAnimations();

    bool _playTweenAnimationsAfterShow = false;
    bool _playTweenAnimationsBeforeShow = true;
    bool _subscribed = false;
    ExitableState* _subscribedState = nullptr;
    engine::BoolEvent* _subscribedChange = nullptr;
    engine::SubscriptionToken _exitToken = 0;
    engine::SubscriptionToken _enterToken = 0;
    engine::SubscriptionToken _changeToken = 0;
};

} // namespace game
