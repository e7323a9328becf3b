#pragma once

#include "game/Modules/LevelModule/ILoadingScreen.h"

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <functional>
#include <vector>

namespace engine {
class DiContainer;
class GameObject;
class ScreenImage;
class Transform;
} // namespace engine

namespace game {

class AssetState;

// A full-screen fade tied to the loading state: showing closes it and then enters the loading
// state; leaving the loading state opens it again. A show stops the hides still running.
class LoadingScreen : public engine::Component, public ILoadingScreen {
public:
    static constexpr const char* SCALE_PROPERTY = "_Scale";

    float FadeDuration = 2.0f;
    engine::ScreenImage* FadeImage = nullptr;
    engine::ScreenImage* BackgroundImage = nullptr;
    // Active from the start of a show to the start of a hide: it takes every click and key while
    // the screen closes and while the next scene loads under it.
    engine::Ref<engine::GameObject> inputBlocker;
    AssetState* LoadingState = nullptr;

    // Instantiates "Infrastructure/LoadingScreen" and binds it as ILoadingScreen (built at install time).
    static void InitializeService(engine::DiContainer& container, engine::Transform* parent);

    void ShowLoading(std::function<void()> onShown) override;
    void HideLoading(std::function<void()> onHidden) override;
    void ProgressChanged(float progress) override;

    bool IsFading() const { return _fadeRoutine.IsValid(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct LevelModulePrefabs;

    engine::Routine Fade(float from, float to, std::function<void()> onEnd);
    void SetScale(float value);
    void OnStateExit();
    void StopHides();

    AssetState* _loadingState = nullptr;

    engine::RoutineHandle _fadeRoutine;
    std::vector<engine::RoutineHandle> _hideRoutines;
    float _minShaderScaleValue = 0.0f;
    float _maxShaderScaleValue = 0.5f;
    engine::SubscriptionToken _exitToken = 0;
};

} // namespace game
