/*
 * Drives the look of the food from one updater callback: each tick reads the camera, re-checks
 * visibility when the interval has passed, and then updates the near look or, once, takes the far
 * look. Where the spawner offers grid data, that data does the check and keeps the list of pieces
 * in view; otherwise this class walks all food and fills _visible itself. Construct must run
 * before ticks arrive, and the far look lasts until the next Construct.
 */
#include "game/Scripts/Core/Gameplay/Food/FoodRenderingManager.h"

#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Components/Helpers/CameraHelper.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Core/Gameplay/Camera/SnakeCamera.h"
#include "game/Scripts/Core/Gameplay/Food/FoodGridData.h"
#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"
#include "game/Scripts/Core/Gameplay/Food/IFoodSpawner.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"

namespace game {

// The updater's callback holds a raw this, so it has to be removed before the object goes.
FoodRenderingManager::~FoodRenderingManager() { Dispose(); }

void FoodRenderingManager::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("checkIntervalCurve", checkIntervalCurve);
    reader.Read("checkViewportOffset", checkViewportOffset);
}

void FoodRenderingManager::Construct(IFoodSpawner* foodSpawner, engine::Optional<IUpdater> updater,
                                     engine::Optional<ILocalSnakeGetter> localSnakeGetter) {
    // Drops an earlier subscription first; otherwise a second Construct would make Tick run twice
    // a frame.
    Dispose();
    _foodSpawner = foodSpawner;
    _updater = SceneServiceRef<IUpdater>(updater.Get());
    _localSnakeGetter = localSnakeGetter.Get();
    _snakeCamera = nullptr;
    _isCameraFarAway = false;
    _hasCamera = false;
    _distanceProgress = 0.0f;
    _lastCheckTime = 0.0;
    if (IUpdater* always = _updater.Get()) _updateToken = always->OnUpdate().Add([this] { Tick(); });
    else engine::Log::Error("[FoodRenderingManager] No updater; food is never culled");
}

void FoodRenderingManager::Dispose() {
    _visible.clear();
    // Token 0 means nothing is subscribed. The updater is asked for again here because it may
    // already be gone.
    if (IUpdater* always = _updater.Get(); always && _updateToken != 0) always->OnUpdate().Remove(_updateToken);
    _updateToken = 0;
    _updater = {};
}

bool FoodRenderingManager::ReadCamera(float& distanceProgress, bool& distanceAtMax) {
    // The camera is looked up through the local snake only while none is held alive, so a snake
    // that appears late is picked up on a later tick. When this returns false the outputs are
    // untouched, and the last distance progress stays.
    if (!_snakeCamera.IsAlive()) {
        SnakeController* local = _localSnakeGetter ? _localSnakeGetter->GetLocalSnake() : nullptr;
        _snakeCamera = engine::Ref<SnakeCamera>(local ? local->GetSnakeCamera() : nullptr);
    }
    SnakeCamera* camera = _snakeCamera.Get();
    if (!camera) return false;
    distanceProgress = camera->CameraDistanceProgress();
    distanceAtMax = camera->IsCameraDistanceAtMax();
    return true;
}

float FoodRenderingManager::CheckInterval() const {
    if (!_hasCamera || !checkIntervalCurve) return DEFAULT_CHECK_INTERVAL;
    return checkIntervalCurve->GetValue(_distanceProgress);
}

void FoodRenderingManager::Tick() {
    bool atMax = false;
    // Comes first because CheckInterval depends on both results.
    _hasCamera = ReadCamera(_distanceProgress, atMax);
    const double now = engine::Time::time();
    // The next interval counts from this tick, so late checks are not made up for. With an
    // interval of 0.1 and the last check at 5.0, a tick at 5.08 waits and one at 5.13 checks,
    // making 5.13 the new start.
    if (now - _lastCheckTime > CheckInterval()) {
        _lastCheckTime = now;
        CheckVisibility();
    }
    // Taking the far look sets the flag tested next, so the near look cannot overwrite the fixed
    // tilt in the same tick. Visibility checks go on afterwards.
    if (_hasCamera && atMax && !_isCameraFarAway) TakeFarLook();
    if (!_isCameraFarAway) UpdateNearLook();
}

void FoodRenderingManager::CheckVisibility() {
    _visible.clear();
    // The camera's mapping is taken once for every piece.
    const ViewportProjector projector(CameraHelper::MainCamera());
    // On this path _visible stays empty, and UpdateNearLook reads the data's own list instead.
    if (FoodGridData* data = _foodSpawner ? _foodSpawner->GridData() : nullptr) {
        data->UpdateVisibility(projector, checkViewportOffset);
        return;
    }
    const std::vector<FoodPiece*>* food = _foodSpawner ? _foodSpawner->GetAllFood() : nullptr;
    if (!food) return;
    // Room to spare: the amount of food rises and falls through a round.
    if (_visible.capacity() < food->size()) _visible.reserve(food->size() * 2);
    for (FoodPiece* piece : *food) {
        const bool visible = projector.IsVisible(piece->transform()->position(), checkViewportOffset);
        piece->SetRenderingState(visible);
        if (visible) _visible.push_back(piece);
    }
}

void FoodRenderingManager::TakeFarLook() {
    // Set once and not cleared here, so the pass over the food below happens a single time. The
    // outlines keep the scale for the camera height at this moment, as the near look no longer
    // runs.
    _isCameraFarAway = true;
    const engine::Camera* camera = CameraHelper::MainCamera();
    if (const std::vector<FoodPiece*>* food = _foodSpawner ? _foodSpawner->GetAllFood() : nullptr) {
        for (FoodPiece* piece : *food) {
            piece->SetFarFromCameraRotation();
            piece->ToggleShadowState(false);
            if (camera) piece->UpdateOutlineScale(camera->transform()->position().y);
        }
    }
    engine::Log::Info("[FoodRenderingManager] Camera is far away. So disabling shadows");
}

void FoodRenderingManager::UpdateNearLook() {
    // The pieces the last check found in view: pieces that went away since (eaten, switched off)
    // answer IsVisible false; pieces spawned since are tilted from the next check on.
    // The list is emptied when the scene's container disposes of this manager, with the pool.
    const ViewportProjector projector(CameraHelper::MainCamera());
    // Without a camera the pieces keep their last tilt and outline scale.
    if (!projector.HasCamera()) return;
    const float cameraHeight = projector.CameraPosition().y;
    if (FoodGridData* data = _foodSpawner ? _foodSpawner->GridData() : nullptr) {
        // The data's list holds exactly the filed pieces that the last check found in view.
        for (const std::uint32_t slot : data->Visible()) {
            // Read once and used for both the tilt and the outline, which spares a second
            // transform read per piece.
            const engine::Vector3 position = data->Position(slot);
            FoodPiece* piece = data->Piece(slot);
            piece->SetFakeRotation(projector.Viewport(position));
            piece->UpdateOutlineScale(cameraHeight, position.y);
        }
        return;
    }
    for (FoodPiece* piece : _visible) {
        // This list can be as old as one check interval, so each piece is asked again before it is
        // touched.
        if (!piece->IsVisible() || !piece->gameObject()->activeSelf()) continue;
        const engine::Vector3 position = piece->transform()->position();
        piece->SetFakeRotation(projector.Viewport(position));
        piece->UpdateOutlineScale(cameraHeight, position.y);
    }
}

} // namespace game
