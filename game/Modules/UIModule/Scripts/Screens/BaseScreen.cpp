/*
 * Shows and hides a screen by fading its canvas group as its game state is entered and left. Awake
 * finds the components, subscribes to the state and leaves the screen hidden; entering runs the
 * opening effects and then Show, leaving runs Hide. The fade completions switch input, the canvas
 * and the active screen list, then tell listeners. The two tweens are kept so that a change of
 * direction can stop the fade under way.
 */
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"

#include "game/AmazonFireTvHelper/Input/ActiveScreenHolder.h"
#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Components/AudioComponent/Core/SoundPlaybackData.h"
#include "game/Components/UI/DisableAutoPlay.h"
#include "game/Modules/UIModule/Scripts/Screens/AdPlacementIDs.h"
#include "game/Modules/UIModule/Scripts/Screens/FirstControl.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Scripts/Services/StateMachine/States/ExitableState.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TweenAnimationComponent.h"

namespace game {

// The player is optional and may be null, so it is checked before a sound is played.
void BaseScreen::Construct(engine::Optional<IAudioPlayer> audioPlayer) { _audioPlayer = audioPlayer.Get(); }

std::vector<engine::TweenAnimationComponent*> BaseScreen::animations() const {
    std::vector<engine::TweenAnimationComponent*> alive;
    for (const auto& animation : _animations) {
        if (auto* a = animation.Get()) alive.push_back(a);
    }
    return alive;
}

void BaseScreen::Awake() {
    _canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
    _canvas = gameObject()->GetComponent<engine::Canvas>();
    CollectAnimations();
    // Without a state the screen is still initialised below, so its group and canvas start
    // switched off as for any other.
    if (!_exitableState) {
        engine::Log::Error("[BaseScreen] {} has no state to follow; it stays hidden", name());
    } else {
        SubscribeToStateEvents();
    }
    InitScreen();
}

void BaseScreen::CollectAnimations() {
    _animations.clear();
    for (auto* animation : gameObject()->GetComponentsInChildren<engine::TweenAnimationComponent>()) {
        // Self-starting animations are skipped, or showing the screen would play them a second
        // time. What is disabled now is not picked up later.
        if (!animation->enabled() || animation->autoPlay()) continue;
        if (animation->gameObject()->GetComponent<DisableAutoPlay>()) continue;
        _animations.emplace_back(animation);
    }
}

void BaseScreen::OnDestroy() { OnDestroyed(); }

void BaseScreen::SubscribeToStateEvents() {
    // The flag makes a repeated call harmless; a second subscription would overwrite the tokens
    // and leave the first handlers with no way to be removed.
    if (!_exitableState || _subscribed) return;
    _subscribed = true;
    // Remembered separately so that unsubscribing reaches the object subscribed to, even if
    // _exitableState has been changed since.
    _subscribedState = _exitableState;
    engine::Ref<BaseScreen> self(this);
    _exitToken = _exitableState->OnExit.Subscribe([self] {
        if (BaseScreen* screen = self.Get()) screen->OnStateExit();
    });
    // Only an AssetState has its entering followed here; with another kind of state the screen is
    // hidden on exit but has to be shown by a direct call.
    if (auto* asset = dynamic_cast<AssetState*>(_exitableState)) {
        _enterToken = asset->OnEnter.Subscribe([self] {
            if (BaseScreen* screen = self.Get()) screen->OnStateEnter();
        });
    }
    if (changeScreenState) {
        _subscribedChange = changeScreenState;
        _changeToken = changeScreenState->Subscribe([self](bool value) {
            if (BaseScreen* screen = self.Get()) screen->OnChangeScreenState(value);
        });
    }
}

void BaseScreen::UnsubscribeFromStateEvents() {
    // Clearing the flag lets a second call return early, before _subscribedState, by then null, is
    // dereferenced.
    if (!_subscribed) return;
    _subscribed = false;
    _subscribedState->OnExit.Unsubscribe(_exitToken);
    if (auto* asset = dynamic_cast<AssetState*>(_subscribedState)) asset->OnEnter.Unsubscribe(_enterToken);
    if (_subscribedChange) _subscribedChange->Unsubscribe(_changeToken);
    _subscribedState = nullptr;
    _subscribedChange = nullptr;
}

void BaseScreen::InitScreen() {
    _canvasGroup->SetAlpha(0.0f);
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
    // A disabled canvas is not drawn at all, so Show has to enable it before its fade can be seen.
    if (_canvas) _canvas->SetEnabled(false);
    OnInited();
}

void BaseScreen::OnChangeScreenState(bool value) {
    // Only drawing is switched: alpha, interactivity and _isShown stay as they are, so a screen
    // covered by a popup comes back without a new fade.
    if (_canvas) _canvas->SetEnabled(value);
}

void BaseScreen::OnDestroyed() {
    UnsubscribeFromStateEvents();
    if (ActiveScreenHolder* holder = ActiveScreenHolder::IfMade()) holder->RemoveScreen(this);
}

// Hides the screen without leaving its state: _state stays true until OnStateExit.
void BaseScreen::Close() { Hide(); }

void BaseScreen::OnStateEnter() {
    _state = true;
    // The effects run before Show, so the animations are restarted before the canvas is enabled
    // and do not appear first in their old pose.
    OnStartedShowing();
    Show();
}

void BaseScreen::OnStateExit() {
    _state = false;
    Hide();
}

void BaseScreen::OnStartedShowing() {
    if (_playTweenAnimationsBeforeShow) {
        for (auto* animation : animations()) animation->Restart();
    }
    if (showPopupInterstitialOnShow) {
        // The ad is requested without waiting for it; the sound and the fade-in go on at once.
        if (AdManager* ads = WexoToolKit::Instance().adManager()) ads->ShowInterstitialAd(AdPlacementIDs::LobbyPopUp);
    }
    if (soundClipTypeOnShow != SoundClipType::Unknown && _audioPlayer) _audioPlayer->PlaySound(SoundPlaybackData(soundClipTypeOnShow));
}

void BaseScreen::Show() {
    // The opening effects of OnStateEnter have already run by this point; only the fade and its
    // signals are left out.
    if (!_canvas) {
        engine::Log::Error("Canvas is null on {}", name());
        return;
    }
    // An earlier fade-in is stopped so that its completion does not call OnShown a second time.
    if (_showTween) _showTween->Kill();
    // A show during a fade-out stops the fade-out too, so the screen ends shown.
    if (_hideTween) _hideTween->Kill();
    showStarted.Invoke();
    _canvas->SetEnabled(true);
    engine::Ref<BaseScreen> self(this);
    _showTween = engine::Tweens::Fade(static_cast<engine::ITweenAlpha*>(_canvasGroup), 1.0f, _animDuration);
    _showTween->SetLink(gameObject());
    _showTween->OnComplete([self] {
        BaseScreen* screen = self.Get();
        if (!screen) return;
        // OnShown comes before the signal, so listeners of showFinished find the screen
        // interactable and in the active list.
        screen->OnShown();
        screen->showFinished.Invoke();
        if (screen->_playTweenAnimationsAfterShow) {
            for (auto* animation : screen->animations()) animation->Play();
        }
    });
}

void BaseScreen::OnShown() {
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetBlocksRaycasts(true);
    // The canvas may have been switched off by changeScreenState during the fade-in, so it is
    // enabled again here; the alpha is likewise set to exactly 1.
    if (_canvas) _canvas->SetEnabled(true);
    _canvasGroup->SetAlpha(1.0f);
    _isShown = true;
    ActiveScreenHolder::Instance().AddScreen(this, true);
}

void BaseScreen::Hide() {
    OnStartedHiding();
    // A fade-in left running would complete through OnShown and make the screen interactable again
    // while it is being hidden.
    if (_showTween) _showTween->Kill();
    hideStarted.Invoke();
    engine::Ref<BaseScreen> self(this);
    _hideTween = engine::Tweens::Fade(static_cast<engine::ITweenAlpha*>(_canvasGroup), 0.0f, _animDuration);
    _hideTween->SetLink(gameObject());
    _hideTween->OnComplete([self] {
        BaseScreen* screen = self.Get();
        if (!screen) return;
        // Input is switched off only now, at the end: the controls of a shown screen still answer
        // during the fade-out.
        screen->_canvasGroup->SetInteractable(false);
        screen->_canvasGroup->SetBlocksRaycasts(false);
        screen->OnHidden();
        // The canvas goes off after OnHidden but before the signal, so OnHidden still runs with
        // the canvas as the fade left it, while listeners of hideFinished find it disabled.
        if (screen->_canvas) screen->_canvas->SetEnabled(false);
        screen->hideFinished.Invoke();
    });
}

void BaseScreen::OnHidden() { ActiveScreenHolder::Instance().RemoveScreen(this); }

void BaseScreen::SelectFirstUIItem() {
    if (!_hasChildrenSelectable || !_canvasGroup->interactable()) return;
    // One failed search ends later ones, so controls added to the screen afterwards are not found
    // by this call unless the flag is set again.
    if (!FirstControl::Select(gameObject())) _hasChildrenSelectable = false;
}

// Switching interaction off also makes SelectFirstUIItem do nothing. The setting does not outlast
// the next OnShown, which turns interaction on again.
void BaseScreen::SetInteraction(bool interactable) { _canvasGroup->SetInteractable(interactable); }

} // namespace game
