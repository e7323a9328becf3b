#include "game/Scripts/Core/Gameplay/Food/FoodRenderingManager.h"

#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Components/Helpers/CameraHelper.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Core/Gameplay/Camera/SnakeCamera.h"
#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"
#include "game/Scripts/Core/Gameplay/Food/IFoodSpawner.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace game {

FoodRenderingManager::~FoodRenderingManager() { Dispose(); }

void FoodRenderingManager::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("checkIntervalCurve", checkIntervalCurve);
    reader.Read("checkViewportOffset", checkViewportOffset);
}

void FoodRenderingManager::Construct(IFoodSpawner* foodSpawner, engine::Optional<IUpdater> updater,
                                     engine::Optional<ILocalSnakeGetter> localSnakeGetter) {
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
    if (IUpdater* always = _updater.Get(); always && _updateToken != 0) always->OnUpdate().Remove(_updateToken);
    _updateToken = 0;
    _updater = {};
}

bool FoodRenderingManager::ReadCamera(float& distanceProgress, bool& distanceAtMax) {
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
    _hasCamera = ReadCamera(_distanceProgress, atMax);
    const double now = engine::Time::time();
    if (now - _lastCheckTime > CheckInterval()) {
        _lastCheckTime = now;
        CheckVisibility();
    }
    if (_hasCamera && atMax && !_isCameraFarAway) TakeFarLook();
    if (!_isCameraFarAway) UpdateNearLook();
}

void FoodRenderingManager::CheckVisibility() {
    const std::vector<FoodPiece*>* food = _foodSpawner ? _foodSpawner->GetAllFood() : nullptr;
    if (!food) return;
    for (FoodPiece* piece : *food) piece->SetRenderingState(CameraHelper::IsObjectVisible(piece->transform()->position(), checkViewportOffset));
}

void FoodRenderingManager::TakeFarLook() {
    _isCameraFarAway = true;
    if (const std::vector<FoodPiece*>* food = _foodSpawner ? _foodSpawner->GetAllFood() : nullptr) {
        for (FoodPiece* piece : *food) {
            piece->SetFarFromCameraRotation();
            piece->ToggleShadowState(false);
            piece->UpdateOutlineScale();
        }
    }
    engine::Log::Info("[FoodRenderingManager] Camera is far away. So disabling shadows");
}

void FoodRenderingManager::UpdateNearLook() {
    const std::vector<FoodPiece*>* food = _foodSpawner ? _foodSpawner->GetAllFood() : nullptr;
    if (!food) return;
    for (FoodPiece* piece : *food) {
        if (!piece->IsVisible()) continue;
        piece->SetFakeRotation(CameraHelper::GetScreenPercentage(piece->transform()->position()));
        piece->UpdateOutlineScale();
    }
}

} // namespace game
