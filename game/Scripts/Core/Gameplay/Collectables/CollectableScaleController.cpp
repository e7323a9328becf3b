/*
 * Periodically scales a spawner's pickups to match the player's snake. Construct supplies the
 * updater and the snake getter and must come before Initialize, which subscribes Tick to the
 * updater. Tick then spaces out the checks by game time, and Dispose ends the subscription.
 */
#include "game/Scripts/Core/Gameplay/Collectables/CollectableScaleController.h"

#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Core/Gameplay/Collectables/BaseCollectable.h"
#include "game/Scripts/Core/Gameplay/Collectables/IGetSpawnedCollectables.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace game {

void CollectableScaleControllerConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("checkDelay", checkDelay);
    reader.Read("scaleModifier", scaleModifier);
    if (checkDelay < 0.0f) reader.Fail("checkDelay", "must not be negative");
}

CollectableScaleController::CollectableScaleController(const CollectableScaleControllerConfig* config) {
    if (!config) return;
    _checkDelay = config->checkDelay;
    _scaleModifier = config->scaleModifier;
}

CollectableScaleController::~CollectableScaleController() { Dispose(); }

void CollectableScaleController::Construct(engine::Optional<IUpdater, UpdaterType::OnlyRound> updater,
                                           engine::Optional<ILocalSnakeGetter> localSnakeGetter) {
    _updater = SceneServiceRef<IUpdater>(updater.Get());
    _localSnakeGetter = localSnakeGetter.Get();
}

void CollectableScaleController::Initialize(IGetSpawnedCollectables* spawnedCollectables) {
    _getSpawnedCollectables = spawnedCollectables;
    _lastCheckTime = engine::Time::time();
    // A token other than 0 means Tick is already subscribed. A second call therefore swaps the
    // spawner and restarts the delay without making Tick run twice per update.
    if (_updateToken != 0) return;
    if (IUpdater* round = _updater.Get()) _updateToken = round->OnUpdate().Add([this] { Tick(); });
    else engine::Log::Warning("[CollectableScaleController] No round updater; pickups keep their size");
}

void CollectableScaleController::Tick() {
    const double now = engine::Time::time();
    if (!(now - _lastCheckTime > _checkDelay)) return;
    // Stored before the checks below, so a check that finds no player also waits a full delay
    // before the next.
    _lastCheckTime = now;
    float playerScale = 1.0f;
    if (!_getSpawnedCollectables || !ReadPlayerScale(playerScale)) return;
    const float scale = playerScale * _scaleModifier;
    // With the default modifier 0.75, a player of size 1 gives 0.75 and nothing happens, while
    // size 2 gives 1.5. At a delay of 3 s that tween takes 1.5 s, so it is due to end before the
    // next check replaces it.
    if (scale <= 1.0f) return;
    for (BaseCollectable* collectable : _getSpawnedCollectables->GetSpawnedCollectables()) collectable->SetScale(scale, _checkDelay * 0.5f);
}

bool CollectableScaleController::ReadPlayerScale(float& scale) const {
    SnakeController* player = _localSnakeGetter ? _localSnakeGetter->GetLocalSnake() : nullptr;
    if (!player) return false;
    scale = player->GetSize();
    return true;
}

void CollectableScaleController::Dispose() {
    // The subscribed handler captures this object, so the destructor comes through here too.
    // Clearing the token makes a repeated call do nothing and lets Initialize subscribe again.
    if (IUpdater* round = _updater.Get(); round && _updateToken != 0) round->OnUpdate().Remove(_updateToken);
    _updateToken = 0;
}

} // namespace game
