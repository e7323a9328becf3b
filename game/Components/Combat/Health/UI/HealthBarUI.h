#pragma once

#include "engine/async/RoutineHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

#include <memory>
#include <optional>

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class Slider;
class Tween;
} // namespace engine

namespace game::Combat {

// A world-space health bar on an object with a canvas group: fades in on damage, fills towards
// the new fraction, recolours the fill through a gradient and fades out after a quiet spell.
class HealthBarUI : public engine::Component {
public:
    engine::Ref<engine::Slider> healthSlider;
    engine::Ref<engine::Image> fillImage;
    bool alwaysVisible = false;
    float showDuration = 0.25f;
    float hideDuration = 0.5f;
    float fillDuration = 0.5f;
    engine::Ease fillEase = engine::Ease::OutCubic;
    float hideDelay = 3.0f;
    bool scaleWithDistance = false;
    // Scale at the near end (x) and the far end (y).
    engine::Vector2 scaleAmountRange{1.0f, 1.0f};
    // Near (x) and far (y) distance from the main camera.
    engine::Vector2 distanceRange{0.0f, 0.0f};
    bool useGradient = true;
    std::optional<engine::Gradient> healthGradient;

    // Takes the canvas group and main camera, shows (always visible) or hides the group at once,
    // fills the slider and colours the fill for a full bar.
    void Initialize();
    // Fades in over showDuration and restarts the hide timer.
    void Show();
    // Fades out over hideDuration (nothing when always visible) and stops the hide timer.
    void Hide();
    // Tweens the fill to clamp(current / max, 0, 1), recolouring every step; restarts the hide timer.
    void UpdateHealthBar(float currentHealth, float maxHealth);

    // The group's opacity (0 before Initialize without a group).
    float Alpha() const;
    bool IsHideTimerRunning() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine HideAfterDelay();
    void RestartHideTimer();
    void StopHideTimer();
    void FadeTo(float alpha, float duration);
    void SetFill(float value);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::RoutineHandle hideRoutine;
    std::shared_ptr<engine::Tween> fillTween;
    // One fade at a time: a fade-in must not lose to a fade-out still running.
    std::shared_ptr<engine::Tween> _fadeTween;
    engine::Ref<engine::Camera> mainCamera;
};

} // namespace game::Combat
