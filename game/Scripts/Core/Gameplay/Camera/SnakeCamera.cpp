/*
 * Turns the snake's growth and speed into the follow camera's distance. TryChangeCameraSettings
 * picks a step from the scale progress; each Update then adds a speed extra to that step's
 * distance and eases the framing towards the sum. The extra and the framing are smoothed
 * separately, each with its own rate. The tuning and the camera must be in place before Awake,
 * which caches the framing and sets its starting distance.
 */
#include "game/Scripts/Core/Gameplay/Camera/SnakeCamera.h"

#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Scripts/Core/Gameplay/Camera/FollowCamera.h"
#include "game/Scripts/Core/Gameplay/Growth/ILocationGrowthSource.h"
#include "game/Scripts/Core/Gameplay/Movement/SnakeHeadMovement.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace game {

void SnakeCameraSettings::Deserialize(const engine::AssetReader& reader) {
    reader.Read("sizeThresholdPercentage", sizeThresholdPercentage);
    reader.Read("cameraDistance", cameraDistance);
}

void SnakeCameraConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("settings", settings);
    reader.Read("smoothTime", smoothTime);
    reader.Read("defaultCameraDistance", defaultCameraDistance);
    reader.ReadRef("speedToDistanceCurveValue", speedToDistanceCurveValue);
    reader.Read("speedToDistanceSmoothTime", speedToDistanceSmoothTime);
    reader.Read("pitch", pitch);
    reader.Read("fieldOfView", fieldOfView);
    if (settings.empty()) reader.Fail("settings", "is empty: the camera needs at least one step");
    // Equal neighbours pass. A falling threshold is refused because the step search lets the last
    // matching index win: with 0.6 then 0.3, a progress of 0.4 would already choose the second
    // step.
    for (std::size_t i = 1; i < settings.size(); ++i) {
        if (settings[i].sizeThresholdPercentage < settings[i - 1].sizeThresholdPercentage) {
            reader.Fail("settings", "must rise by sizeThresholdPercentage");
            break;
        }
    }
}

void SnakeCamera::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    container.CallConstruct(this, &SnakeCamera::Construct);
}

void SnakeCamera::Apply(const SnakeCameraConfig* config) {
    if (!config) return;
    // The steps are copied while the curve stays shared with the asset. The chosen index is not
    // reset, so call this before any step has been chosen.
    _settings = config->settings;
    smoothTime = config->smoothTime;
    defaultCameraDistance = config->defaultCameraDistance;
    speedToDistanceCurveValue = config->speedToDistanceCurveValue;
    speedToDistanceSmoothTime = config->speedToDistanceSmoothTime;
}

void SnakeCamera::Construct(engine::Optional<ILocationGrowthSource> locationConfigGetter) { _locationConfigGetter = locationConfigGetter.Get(); }

void SnakeCamera::Awake() {
    _framing = _camera ? _camera->Framing() : nullptr;
    // Starts at the default outright, so the first frames don't ease in from the framing's own
    // value.
    if (_framing) _framing->cameraDistance = defaultCameraDistance;
}

void SnakeCamera::TryChangeCameraSettings(const NutritionChangeData& data) {
    if (!_locationConfigGetter) return;
    for (int i = 0; i < static_cast<int>(_settings.size()); ++i) {
        // With thresholds 0.3 and 0.6, a progress of 0.7 chooses index 1. A later 0.4 still
        // matches index 0, but the index test keeps 1.
        if (data.scaleProgress >= _settings[static_cast<std::size_t>(i)].sizeThresholdPercentage && i > _currentSettingsIndex) _currentSettingsIndex = i;
    }
}

void SnakeCamera::Update() { UpdateCameraDistance(engine::Time::deltaTime()); }

float SnakeCamera::CalculateCameraDistance(float deltaTime) {
    const float step = _currentSettingsIndex < 0 ? defaultCameraDistance : _settings[static_cast<std::size_t>(_currentSettingsIndex)].cameraDistance;
    float factor = 1.0f;
    if (!ReadSpeedFactor(factor)) return step;
    const float extra = speedToDistanceCurveValue ? speedToDistanceCurveValue->GetValue(factor) : 0.0f;
    // Moves a clamped fraction of the gap, so a long frame lands on the value instead of
    // overshooting. From 1 towards 3 at rate 1, a frame of 0.5 s gives 2.
    _currentSpeedToDistance += (extra - _currentSpeedToDistance) * engine::Mathf::Clamp01(speedToDistanceSmoothTime * deltaTime);
    return step + _currentSpeedToDistance;
}

bool SnakeCamera::ReadSpeedFactor(float& factor) const {
    if (!_snakeHeadMovement) return false;
    factor = _snakeHeadMovement->AdditionalSpeed();
    return true;
}

void SnakeCamera::UpdateCameraDistance(float deltaTime) {
    // Computed before the framing check, so the speed extra keeps advancing even without a
    // framing.
    const float target = CalculateCameraDistance(deltaTime);
    if (!_framing) return;
    // At rate 10 a frame of 0.02 s closes a fifth of the gap: from 18 towards 22 it gives 18.8.
    _framing->cameraDistance += (target - _framing->cameraDistance) * engine::Mathf::Clamp01(smoothTime * deltaTime);
}

float SnakeCamera::CurrentCameraDistance() const { return _framing ? _framing->cameraDistance : defaultCameraDistance; }

float SnakeCamera::CameraDistanceProgress() const {
    if (_settings.empty()) return 0.0f;
    const float last = _settings.back().cameraDistance;
    // Avoids a division by zero below. With a default of 18 and a last step of 30, a distance of
    // 24 gives 0.5.
    if (last == defaultCameraDistance) return 0.0f;
    return engine::Mathf::Clamp01((CurrentCameraDistance() - defaultCameraDistance) / (last - defaultCameraDistance));
}

bool SnakeCamera::IsCameraDistanceAtMax() const { return static_cast<int>(_settings.size()) == _currentSettingsIndex + 2; }

} // namespace game
