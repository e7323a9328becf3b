/*
 * Drives a health bar's opacity, fill, colour and scale. Each health change starts a fill tween
 * whose steps pass through SetFill, which writes the slider and then the gradient colour. Showing
 * the bar or changing the health restarts one delayed hide routine, so the fade-out comes only
 * after hideDelay without either. Initialize must run before fades can work, because FadeTo does
 * nothing until canvasGroup is set.
 */
#include "game/Components/Combat/Health/UI/HealthBarUI.h"

#include "game/Components/Helpers/CameraHelper.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <algorithm>

namespace game::Combat {

void HealthBarUI::Initialize() {
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    mainCamera = CameraHelper::MainCamera();
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alwaysVisible ? 1.0f : 0.0f);
    SetFill(1.0f);
}

void HealthBarUI::Show() {
    StopHideTimer();
    FadeTo(1.0f, showDuration);
    RestartHideTimer();
}

void HealthBarUI::Hide() {
    // A bar that is always visible still gets hide timers; they simply end here without a fade.
    if (alwaysVisible) return;
    FadeTo(0.0f, hideDuration);
    StopHideTimer();
}

void HealthBarUI::UpdateHealthBar(float currentHealth, float maxHealth) {
    // A tween left from the previous change would go on writing its older target into the same
    // slider.
    if (fillTween) fillTween->Kill();
    fillTween.reset();
    // For example 30 of 120 gives 0.25, and 150 of 120 is held at 1. A zero maximum counts as
    // empty, which avoids the division.
    const float target = maxHealth != 0.0f ? std::clamp(currentHealth / maxHealth, 0.0f, 1.0f) : 0.0f;
    if (engine::Slider* slider = healthSlider.Get()) {
        engine::Ref<engine::Slider> sliderRef(slider);
        auto tween = engine::Tweens::To([sliderRef] { return sliderRef ? sliderRef->value() : 0.0f; },
                                        [this, sliderRef](float value) {
                                            if (sliderRef) SetFill(value);
                                        },
                                        target, fillDuration);
        tween->SetEase(fillEase).SetLink(gameObject());
        fillTween = tween;
    }
    RestartHideTimer();
}

float HealthBarUI::Alpha() const {
    const engine::CanvasGroup* group = canvasGroup.Get();
    return group ? group->alpha() : 0.0f;
}

bool HealthBarUI::IsHideTimerRunning() const { return engine::RoutineScheduler::IsRunning(hideRoutine); }

void HealthBarUI::Update() {
    if (!scaleWithDistance) return;
    // A bar set up before the camera existed finds it later.
    if (!mainCamera) mainCamera = CameraHelper::MainCamera();
    const engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    const float distance = engine::Vector3::Distance(transform()->position(), camera->transform()->position());
    const float near = distanceRange.x;
    const float far = distanceRange.y;
    // Equal ends would divide by zero, so they always select the near scale. With distances 10 to
    // 30 and scales 1 to 2, a distance of 15 gives t = 0.25 and a scale of 1.25.
    const float t = near == far ? 0.0f : std::clamp((distance - near) / (far - near), 0.0f, 1.0f);
    const float scale = scaleAmountRange.x + t * (scaleAmountRange.y - scaleAmountRange.x);
    transform()->SetLocalScale(engine::Vector3::one() * scale);
}

void HealthBarUI::OnDestroy() {
    if (fillTween) fillTween->Kill();
    if (_fadeTween) _fadeTween->Kill();
    fillTween.reset();
    _fadeTween.reset();
    StopHideTimer();
}

engine::Routine HealthBarUI::HideAfterDelay() {
    co_await engine::WaitForSeconds{hideDelay};
    // The handle is cleared first because Hide calls StopHideTimer, which would otherwise stop the
    // routine that is running this very code.
    hideRoutine = {};
    Hide();
}

void HealthBarUI::RestartHideTimer() {
    StopHideTimer();
    // No timer starts on an inactive or disabled bar; it stays as it is until a later call
    // restarts the timer.
    if (gameObject()->activeInHierarchy() && enabled()) hideRoutine = StartRoutine(HideAfterDelay());
}

void HealthBarUI::StopHideTimer() {
    if (hideRoutine.IsValid()) StopRoutine(hideRoutine);
    hideRoutine = {};
}

void HealthBarUI::FadeTo(float alpha, float duration) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    if (_fadeTween) _fadeTween->Kill();
    _fadeTween = engine::Tweens::Fade(group, alpha, duration);
}

void HealthBarUI::SetFill(float value) {
    engine::Slider* slider = healthSlider.Get();
    if (slider) slider->SetValue(value);
    engine::Image* fill = fillImage.Get();
    // The colour follows the value read back from the slider, not the one requested, so both show
    // the same fraction.
    if (fill && useGradient && healthGradient) fill->SetColor(healthGradient->Evaluate(slider ? slider->value() : value));
}

} // namespace game::Combat
