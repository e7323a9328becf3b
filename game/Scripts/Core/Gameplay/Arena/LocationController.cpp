/*
 * Turns the current environment into a ground and four walls. Construct stores the sources,
 * records the starting camera height and runs SetUp, which runs again whenever the location index
 * changes. SetUp first refreshes the environment, then sizes the ground and replaces the walls,
 * both working from LocationSize so that they match. Texture tiling is split in two: a base repeat
 * worked out per environment, and a correction for the camera's height that can be applied again
 * by itself.
 */
#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"

#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Configs/Locations/IGetEnvironmentConfig.h"
#include "game/Scripts/Configs/Locations/IGetLocationConfig.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Prefab.h"
#include "engine/signals/Variable.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace game {

namespace {

// One wall: where it stands on the ground, which side length it spans and the yaw that turns
// its face into the arena.
struct BoundPlacement {
    float x = 0.0f;
    float z = 0.0f;
    bool spansWidth = true;
    float yaw = 0.0f;
};

// Takes the size as x width and y depth. For 90 by 60, the far and near walls stand at z = 30 and
// -30 and span 90, the side walls at x = -45 and 45 and span 60. The yaw matters beyond looks:
// LocationBound::KeepsOut compares a direction with the wall's forward axis, so a wall turned
// outwards would answer the wrong way round.
std::array<BoundPlacement, 4> BoundPlacements(const engine::Vector2& size) {
    return {{
        {0.0f, size.y / 2.0f, true, 180.0f},   // far side, facing -z
        {0.0f, -size.y / 2.0f, true, 0.0f},    // near side, facing +z
        {-size.x / 2.0f, 0.0f, false, 90.0f},  // left side, facing +x
        {size.x / 2.0f, 0.0f, false, 270.0f},  // right side, facing -x
    }};
}

} // namespace

void LocationControllerConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("locationIndex", locationIndex);
    reader.ReadRef("locations", locations);
    reader.Read("boundsTemplate", boundsTemplate);
    reader.Read("useCustomSize", useCustomSize);
    reader.Read("customSize", customSize);
    // The size is checked only when it will be used, so an unused one may hold anything. A NaN
    // fails too.
    if (useCustomSize && (!(customSize.x > 0.0f) || !(customSize.y > 0.0f))) reader.Fail("customSize", "must be above zero on both axes");
}

void LocationController::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    container.CallConstruct(this, &LocationController::Construct);
}

// The order counts: the renderer and the starting camera height must be known before SetUp,
// because the ground step uses the one and divides by the other.
void LocationController::Construct(engine::Optional<IGetLocationConfig> locationConfigGetter, IGetEnvironmentConfig* environmentConfigGetter,
                                   engine::Optional<IUpdater, UpdaterType::OnlyRound> updater) {
    _locationConfigGetter = locationConfigGetter.Get();
    _environmentConfigGetter = environmentConfigGetter;
    _updater = updater.Get();
    _groundMeshRenderer = groundCollider ? groundCollider->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    const engine::Camera* camera = MainCamera();
    const float height = camera ? camera->transform()->position().y : DEFAULT_CAMERA_HEIGHT;
    // The lower limit keeps the later division away from zero. A camera at height 2 is recorded as
    // 5.
    _initialCameraY = std::max(height, MIN_CAMERA_HEIGHT);
    // The token test prevents a second subscription if Construct runs again. The handler ignores
    // the new index value and asks the environment source afresh.
    if (locationIndex && _indexToken == 0) _indexToken = locationIndex->OnValueChanged.Subscribe([this](const int&) { SetUp(); });
    SetUp();
}

// The subscription's handler captures `this`, so it must be removed before the controller is gone.
// Clearing the token marks it as no longer subscribed.
void LocationController::OnDestroy() {
    if (locationIndex && _indexToken != 0) locationIndex->OnValueChanged.Unsubscribe(_indexToken);
    _indexToken = 0;
}

// The environment is fetched first because both steps below read it through Environment(), which
// falls back to a default one when this is null.
void LocationController::SetUp() {
    _environmentConfig = _environmentConfigGetter ? _environmentConfigGetter->GetEnvironmentConfig() : nullptr;
    if (!_environmentConfig) engine::Log::Error("[LocationController] No environment; the arena takes the default size");
    SetUpGround();
    SetUpBounds();
}

engine::Vector2 LocationController::LocationSize() const { return useCustomSize ? customSize : Environment().locationSize; }

// Points exactly on a wall's line count as outside: with a width of 90, x = 44.9 is inside and x =
// 45 is not.
bool LocationController::IsPointInBounds(const engine::Vector3& point) const {
    const engine::Vector2 size = LocationSize();
    return std::abs(point.x) < size.x / 2.0f && std::abs(point.z) < size.y / 2.0f;
}

engine::Camera* LocationController::MainCamera() const {
    if (!_mainCamera) _mainCamera = engine::Camera::main();
    return _mainCamera.Get();
}

void LocationController::SetUpGround() {
    if (!groundCollider) {
        engine::Log::Error("[LocationController] No ground collider; the ground is not sized");
        return;
    }
    const EnvironmentConfig& environment = Environment();
    const engine::Vector2 size = LocationSize();
    const float width = size.x + environment.groundExtraSize;
    const float depth = size.y + environment.groundExtraSize;
    // The quad lies flat: its x runs along the world's x, its y along z and its z downwards. The
    // collider covers the quad (its size is in the object's scaled units) and reaches below it.
    groundCollider->transform()->SetLocalScale({width, depth, 1.0f});
    groundCollider->SetSize({1.0f, 1.0f, GROUND_THICKNESS});
    // Local z points down once the quad is tilted, so moving the centre by half the thickness puts
    // the box's top level with the ground plane and its bottom one unit below.
    groundCollider->SetCenter({0.0f, 0.0f, GROUND_THICKNESS / 2.0f});

    // The ground gets its own copy, because UpdateTiling writes to the material and would
    // otherwise change the asset for everyone using it. With no environment material, a copy
    // already held is kept, else the renderer's material is copied, else a plain one is made.
    if (environment.groundMaterial) _groundMaterial = std::make_shared<engine::Material>(*environment.groundMaterial->material());
    else if (!_groundMaterial && _groundMeshRenderer && _groundMeshRenderer->material()) {
        _groundMaterial = std::make_shared<engine::Material>(*_groundMeshRenderer->material());
    }
    if (!_groundMaterial) _groundMaterial = std::make_shared<engine::Material>();
    if (_groundMeshRenderer) _groundMeshRenderer->SetMaterial(_groundMaterial);

    const engine::Texture2D* texture = _groundMaterial->mainTexture().get();
    // An untextured ground counts as square.
    const float aspect = texture ? static_cast<float>(texture->width()) / static_cast<float>(texture->height()) : 1.0f;
    // A tile size of zero or less would break the divisions below, so the default environment's
    // value replaces it.
    const float tile = environment.tileSizeInWorld > 0.0f ? environment.tileSizeInWorld : EnvironmentConfig().tileSizeInWorld;
    const float tx = width / tile;
    const float tz = depth / tile;
    // One repeat's longer side covers one tile and the other side follows the texture's shape. For
    // a ground of 100 by 100 and a tile of 10, a 2:1 texture repeats {10, 20} times, each 10 wide
    // and 5 deep; a 1:2 texture repeats {20, 10} times, each 5 wide and 10 deep.
    _initialTiling = aspect >= 1.0f ? engine::Vector2{tx, aspect * tz} : engine::Vector2{tx / aspect, tz};
    UpdateTiling();
}

void LocationController::UpdateTiling() {
    if (!_groundMaterial) return;
    const engine::Camera* camera = MainCamera();
    // Uses the same fallback and lower limit as Construct, so an unchanged camera gives a zoom of
    // exactly 1 and the base tiling.
    const float height = std::max(camera ? camera->transform()->position().y : DEFAULT_CAMERA_HEIGHT, MIN_CAMERA_HEIGHT);
    const float zoom = height / _initialCameraY;
    // A higher camera gets fewer, larger repeats, which keeps the pattern about the same size on
    // screen. Starting at 50 and now at 100, the zoom is 2 and a base repeat of 10 becomes 5. The
    // base value is left untouched, so repeated calls do not add up.
    _groundMaterial->SetMainTextureScale({_initialTiling.x / zoom, _initialTiling.y / zoom});
}

void LocationController::ClearBounds() {
    for (const engine::Ref<engine::GameObject>& bound : _bounds) {
        // A reference that no longer yields an object is skipped, so walls already destroyed
        // elsewhere do no harm.
        if (engine::GameObject* object = bound.Get()) engine::GameObject::Destroy(object);
    }
    _bounds.clear();
}

void LocationController::SetUpBounds() {
    // Done before the checks, so the old walls go even when new ones cannot be built, and a second
    // set-up never doubles them.
    ClearBounds();
    if (!boundsContainer || boundsTemplate.empty()) {
        engine::Log::Error("[LocationController] No bounds container or template; the arena has no walls");
        return;
    }
    const EnvironmentConfig& environment = Environment();
    const engine::Vector2 size = LocationSize();
    const auto placements = BoundPlacements(size);
    for (std::size_t i = 0; i < placements.size(); ++i) {
        engine::GameObject* bound = engine::Prefab::Instantiate(boundsTemplate, boundsContainer);
        // One failed wall ends the loop, as the others come from the same template; those already
        // built stay listed for the next clearing.
        if (!bound) return;
        const BoundPlacement& placement = placements[i];
        const float span = placement.spansWidth ? size.x : size.y;
        bound->SetName(fmt::format("Bound_{0}", i));
        // Raised by half its height, so the wall's foot rests on the ground plane.
        bound->transform()->SetLocalPosition({placement.x, environment.boundsHeight / 2.0f, placement.z});
        // Scale applies along the wall's own axes, so x is its length for the side walls too,
        // whatever the yaw. A span of 90 with a boundsDepth of 3 gives a length of 88.
        bound->transform()->SetLocalScale({span - environment.boundsDepth + 1.0f, environment.boundsHeight, 1.0f});
        bound->transform()->SetLocalEulerAngles({0.0f, placement.yaw, 0.0f});
        _bounds.emplace_back(bound);
    }
}

} // namespace game
