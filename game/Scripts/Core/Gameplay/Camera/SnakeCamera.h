#pragma once

#include "game/Scripts/Core/Gameplay/Growth/NutritionChangeData.h"

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"

#include <vector>

namespace engine {
class AssetReader;
}

namespace game {

class CurvedValue;
class FollowCamera;
class FollowCameraFraming;
class ILocationGrowthSource;
class SnakeHeadMovement;

// One step of the camera: from this scale progress on, the camera stands this far away.
struct SnakeCameraSettings {
    float sizeThresholdPercentage = 0.0f;
    float cameraDistance = 18.0f;

    void Deserialize(const engine::AssetReader& reader);
};

// The camera tuning of the player's template.
//   {"$type": "SnakeCameraConfig", "settings": [{"sizeThresholdPercentage": 0.3, "cameraDistance": 22}, ...],
//    "smoothTime": 10, "defaultCameraDistance": 18, "speedToDistanceCurveValue": {"$ref": "..."},
//    "speedToDistanceSmoothTime": 1, "pitch": 55, "fieldOfView": 60}
// Steps must rise by threshold; at least one step is required.
class SnakeCameraConfig : public engine::Asset {
public:
    std::vector<SnakeCameraSettings> settings{SnakeCameraSettings{}};
    float smoothTime = 10.0f;
    float defaultCameraDistance = 18.0f;
    CurvedValue* speedToDistanceCurveValue = nullptr;
    float speedToDistanceSmoothTime = 1.0f;
    // The follow camera's view: tilt below the horizon and field of view, in degrees.
    float pitch = 55.0f;
    float fieldOfView = 60.0f;

    void Deserialize(const engine::AssetReader& reader) override;
};

// On the player's snake: sets the follow camera's distance. The camera pulls back in steps as the
// snake's scale progress passes each step's threshold (it never moves closer again during the
// component's life), and a little more while the snake runs faster than its base speed.
class SnakeCamera : public engine::Component {
public:
    // Injection: the base's, then Construct with its dependencies resolved.
    void InjectDependencies(engine::DiContainer& container) override;

    float smoothTime = 10.0f;
    float defaultCameraDistance = 18.0f;
    CurvedValue* speedToDistanceCurveValue = nullptr;
    float speedToDistanceSmoothTime = 1.0f;

    // Takes the tuning of an asset (null keeps the defaults).
    void Apply(const SnakeCameraConfig* config);
    void Construct(engine::Optional<ILocationGrowthSource> locationConfigGetter);

    // Chooses the highest step whose threshold the scale progress has reached, never a lower one
    // than before; nothing without a location.
    void TryChangeCameraSettings(const NutritionChangeData& data);
    // Moves the framing's distance towards CalculateCameraDistance (called every frame).
    void UpdateCameraDistance(float deltaTime);
    // The chosen step's distance (the default before any) plus the smoothed speed extra; the
    // smoothing of the extra advances by `deltaTime`.
    float CalculateCameraDistance(float deltaTime);

    // 0 when the default equals the last step's distance; else how far the camera has pulled back
    // from the default towards the last step, 0..1.
    float CameraDistanceProgress() const;
    // True exactly while the second-to-last step is chosen.
    bool IsCameraDistanceAtMax() const;
    int CurrentSettingsIndex() const { return _currentSettingsIndex; }
    // The framing's distance now (the default without a framing).
    float CurrentCameraDistance() const;
    FollowCameraFraming* Framing() const { return _framing; }

protected:
    void Awake() override;
    void Update() override;
    // The head movement's speed over its upgraded base speed; false without a head movement.
    virtual bool ReadSpeedFactor(float& factor) const;

private:
    friend class SnakeTemplates;
    friend struct SnakeCameraTestAccess;
    FollowCamera* _camera = nullptr;
    std::vector<SnakeCameraSettings> _settings;
    SnakeHeadMovement* _snakeHeadMovement = nullptr;
    FollowCameraFraming* _framing = nullptr;
    int _currentSettingsIndex = -1;
    ILocationGrowthSource* _locationConfigGetter = nullptr;
    float _currentSpeedToDistance = 1.0f;
};

} // namespace game
