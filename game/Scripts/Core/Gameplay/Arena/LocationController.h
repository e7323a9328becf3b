#pragma once

#include "game/Components/Updater/UpdaterType.h"
#include "game/Scripts/Configs/Locations/EnvironmentConfig.h"

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class BoxCollider;
class Camera;
class GameObject;
class IntVariable;
class Material;
class MeshRenderer;
class Transform;
} // namespace engine

namespace game {

class IGetEnvironmentConfig;
class IGetLocationConfig;
class IUpdater;
class LocationCollection;

// The arena scene's editor values.
//   {"$type": "LocationControllerConfig", "locationIndex": {"$ref": "..."}, "locations": {"$ref": "..."},
//    "boundsTemplate": "Gameplay/Arena/Bound", "useCustomSize": false, "customSize": {"x": 90, "y": 90}}
class LocationControllerConfig : public engine::Asset {
public:
    engine::IntVariable* locationIndex = nullptr;
    // The environments, bound for the arena when the scene has no environment source.
    LocationCollection* locations = nullptr;
    std::string boundsTemplate;
    bool useCustomSize = false;
    engine::Vector2 customSize{90.0f, 90.0f};

    void Deserialize(const engine::AssetReader& reader) override;
};

// The walled arena: a rectangle centred on the origin on the ground plane (x across, z forward).
// When the scene's container injects it, and again on every change of the location index, it
// sizes the ground (scale, collider, material and texture tiling) to the current environment and
// builds four walls from the wall template under the bounds container, replacing earlier ones.
class LocationController : public engine::Component {
public:
    // The camera height used when there is no main camera.
    static constexpr float DEFAULT_CAMERA_HEIGHT = 50.0f;
    // The lowest camera height the tiling reckons with.
    static constexpr float MIN_CAMERA_HEIGHT = 5.0f;
    // The ground's physics layer: seen by ray casts, in contact with nothing.
    static constexpr int GROUND_LAYER = 13;
    // How thick the ground's collider is below the ground plane.
    static constexpr float GROUND_THICKNESS = 1.0f;

    // Injection: the base's, then Construct with its dependencies resolved.
    void InjectDependencies(engine::DiContainer& container) override;

    // Editor values: the location index variable; the ground object's collider (its object also
    // carries the ground's quad renderer, lying flat); the walls' parent and the wall template (a
    // prefab name); a size that replaces the environment's.
    engine::IntVariable* locationIndex = nullptr;
    engine::BoxCollider* groundCollider = nullptr;
    engine::Transform* boundsContainer = nullptr;
    std::string boundsTemplate;
    bool useCustomSize = false;
    engine::Vector2 customSize;

    // Stores the sources, notes the camera height, follows the location index and sets up now.
    void Construct(engine::Optional<IGetLocationConfig> locationConfigGetter, IGetEnvironmentConfig* environmentConfigGetter,
                   engine::Optional<IUpdater, UpdaterType::OnlyRound> updater);
    // Sizes the ground and rebuilds the walls for the current environment.
    void SetUp();
    // Sets the ground texture's repeat from the camera's current height.
    void UpdateTiling();

    // `customSize` when `useCustomSize`, else the environment's size (x width, y depth along z).
    engine::Vector2 LocationSize() const;
    engine::Vector2 CurrentLocationSize() const { return LocationSize(); }
    // Strictly inside the walls' lines (y ignored).
    bool IsPointInBounds(const engine::Vector3& point) const;
    // The engine's main camera, looked up again while there is none.
    engine::Camera* MainCamera() const;
    // The camera height noted at injection, at least MIN_CAMERA_HEIGHT.
    float InitialCameraY() const { return _initialCameraY; }
    // The ground texture's repeat for the camera's starting height.
    const engine::Vector2& InitialTiling() const { return _initialTiling; }
    // The environment of the last set-up (a default one when none answered).
    const EnvironmentConfig& Environment() const { return _environmentConfig ? *_environmentConfig : _fallbackEnvironment; }
    // The walls of the last set-up, in index order.
    const std::vector<engine::Ref<engine::GameObject>>& Bounds() const { return _bounds; }

protected:
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void SetUpGround();
    void SetUpBounds();
    void ClearBounds();

    IGetLocationConfig* _locationConfigGetter = nullptr;
    IGetEnvironmentConfig* _environmentConfigGetter = nullptr;
    IUpdater* _updater = nullptr;
    const EnvironmentConfig* _environmentConfig = nullptr;
    EnvironmentConfig _fallbackEnvironment;
    mutable engine::Ref<engine::Camera> _mainCamera;
    engine::Vector2 _initialTiling{1.0f, 1.0f};
    engine::MeshRenderer* _groundMeshRenderer = nullptr;
    std::shared_ptr<engine::Material> _groundMaterial;
    float _initialCameraY = DEFAULT_CAMERA_HEIGHT;
    std::vector<engine::Ref<engine::GameObject>> _bounds;
    engine::SubscriptionToken _indexToken = 0;
};

} // namespace game
