/*
 * Drives a full-screen fade by animating a shader scale: a show runs it from the minimum to the
 * maximum, a hide runs it back. Both hand their follow-up work to one coroutine, which calls it
 * once the last step of the fade has had its frame. A hide also starts when the state subscribed
 * to in Awake exits.
 */
#include "game/Modules/LevelModule/LoadingScreen.h"

#include "game/Scripts/Services/StateMachine/States/AssetState.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenImage.h"

#include <algorithm>

namespace game {

void LoadingScreen::InitializeService(engine::DiContainer& container, engine::Transform* parent) {
    container.Bind<ILoadingScreen>().To<LoadingScreen>().FromComponentInNewPrefab("Infrastructure/LoadingScreen", parent).AsSingle().NonLazy();
}

void LoadingScreen::Awake() {
    if (_loadingState) _exitToken = _loadingState->OnExit.Subscribe([this] { OnStateExit(); });
    if (!transform()->parent()) engine::GameObject::DontDestroyOnLoad(gameObject());
    if (BackgroundImage) BackgroundImage->SetEnabled(false);
    if (FadeImage) FadeImage->SetEnabled(false);
    SetScale(_minShaderScaleValue);
}

void LoadingScreen::OnDestroy() {
    // The subscribed lambda holds this object, so it must not outlive it.
    if (_loadingState) _loadingState->OnExit.Unsubscribe(_exitToken);
}

void LoadingScreen::ShowLoading(std::function<void()> onShown) {
    engine::Log::Info("ShowLoading");
    StopHides();
    if (BackgroundImage) BackgroundImage->SetEnabled(true);
    if (engine::GameObject* blocker = inputBlocker.Get()) blocker->SetActive(true);
    // The caller's callback runs before the loading state is entered, so work it starts is already
    // under way by then.
    _fadeRoutine = StartRoutine(Fade(_minShaderScaleValue, _maxShaderScaleValue, [this, onShown = std::move(onShown)] {
        if (onShown) onShown();
        if (LoadingState) LoadingState->Enter();
    }));
}

void LoadingScreen::HideLoading(std::function<void()> onHidden) {
    if (BackgroundImage) BackgroundImage->SetEnabled(true);
    // Hides can overlap and _fadeRoutine holds just the latest handle, so the list keeps the
    // running ones; finished ones are dropped here to stop it growing.
    std::erase_if(_hideRoutines, [](const engine::RoutineHandle& hide) { return !engine::RoutineScheduler::IsRunning(hide); });
    // The screen under it is ready: it takes input while the fade opens.
    if (engine::GameObject* blocker = inputBlocker.Get()) blocker->SetActive(false);
    _fadeRoutine = StartRoutine(Fade(_maxShaderScaleValue, _minShaderScaleValue, [this, onHidden = std::move(onHidden)] {
        if (onHidden) onHidden();
        if (BackgroundImage) BackgroundImage->SetEnabled(false);
        if (FadeImage) FadeImage->SetEnabled(false);
    }));
    _hideRoutines.push_back(_fadeRoutine);
}

// A show wins over a hide still opening the screen: the hide would switch the images off (and
// call its callback) while the show is closing the screen over the next switch.
void LoadingScreen::StopHides() {
    for (const engine::RoutineHandle& hide : _hideRoutines) StopRoutine(hide);
    _hideRoutines.clear();
}

void LoadingScreen::ProgressChanged(float) {}

void LoadingScreen::OnStateExit() { HideLoading(nullptr); }

void LoadingScreen::SetScale(float value) {
    if (FadeImage && FadeImage->material()) FadeImage->material()->SetFloat(SCALE_PROPERTY, value);
}

engine::Routine LoadingScreen::Fade(float from, float to, std::function<void()> onEnd) {
    if (FadeImage) FadeImage->SetEnabled(true);
    float value = from;
    float elapsed = 0.0f;
    engine::WaitForEndOfFrame endOfFrame;
    while (value != to) {
        // A duration of zero or less ends the fade at once.
        const float progress = FadeDuration > 0.0f ? std::clamp(elapsed / FadeDuration, 0.0f, 1.0f) : 1.0f;
        // Assigning `to` exactly matters: the loop ends on a float comparison that a rounded sum
        // might miss.
        value = progress >= 1.0f ? to : from + (to - from) * progress;
        elapsed += engine::Time::deltaTime();
        SetScale(value);
        co_await endOfFrame;
    }
    co_await endOfFrame;
    // Cleared before the callback, so that IsFading is false inside it and a fade started there
    // keeps its own handle.
    _fadeRoutine = {};
    if (onEnd) onEnd();
}

} // namespace game
