/*
 * Runs a coroutine that steps the text through its dot frames from Show until Hide, on an object
 * that outlives scene loads.
 */
#include "game/WexoToolKit/UIElements/LoadingScreen.h"

#include "engine/core/GameObject.h"

namespace game::UIElements {

void LoadingScreen::Awake() { engine::GameObject::DontDestroyOnLoad(gameObject()); }

void BasicLoadingScreen::Show() { _animation = StartRoutine(Animate()); }

void BasicLoadingScreen::Hide() {
    StopRoutine(_animation);
    engine::GameObject::Destroy(gameObject());
}

engine::Routine BasicLoadingScreen::Animate() {
    static constexpr const char* TEXTS[] = {"Loading", "Loading.", "Loading..", "Loading..."};
    // The loop has no exit of its own, so Hide needs the handle kept in _animation.
    for (;;) {
        for (const char* text : TEXTS) {
            _loadingText = text;
            co_await engine::WaitForSecondsRealtime{_loadingTextAnimationTick};
        }
    }
}

} // namespace game::UIElements
