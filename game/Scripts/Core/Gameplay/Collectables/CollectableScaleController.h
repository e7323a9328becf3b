#pragma once

#include "game/Components/Updater/IUpdater.h"
#include "game/Components/Updater/UpdaterType.h"
#include "game/Scripts/Core/Gameplay/Food/SceneServiceRef.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"

#include "engine/assets/Asset.h"
#include "engine/di/IDisposable.h"
#include "engine/di/InjectArgs.h"

#include <cstdint>

namespace game {

class IGetSpawnedCollectables;
class ILocalSnakeGetter;
class IUpdater;

// How pickups follow the player's size.
//   {"$type": "CollectableScaleControllerConfig", "checkDelay": 3, "scaleModifier": 0.75}
class CollectableScaleControllerConfig : public engine::Asset {
public:
    // Seconds of game time between checks.
    float checkDelay = 3.0f;
    // The pickups' scale per unit of the player's scale.
    float scaleModifier = 0.75f;

    void Deserialize(const engine::AssetReader& reader) override;
};

// Makes one spawner's pickups grow with the player's snake so that they stay visible and
// reachable: every `checkDelay` seconds of the round, when the player's scale x scaleModifier is
// above 1, every pickup in play tweens to that scale over half the delay. Never scales down.
class CollectableScaleController : public engine::IDisposable {
public:
    // Keeps a copy of the tuning (the installer's, or the defaults for null).
    explicit CollectableScaleController(const CollectableScaleControllerConfig* config = nullptr);
    ~CollectableScaleController() override;

    // Injection: the round updater and the player's snake.
    void Construct(engine::Optional<IUpdater, UpdaterType::OnlyRound> updater, engine::Optional<ILocalSnakeGetter> localSnakeGetter);
    // Binds it to a spawner and starts the per-round check (a second call rebinds).
    void Initialize(IGetSpawnedCollectables* spawnedCollectables);
    // The per-round check.
    void Tick();
    // Stops the check. Safe to call twice.
    void Dispose() override;

    float CheckDelay() const { return _checkDelay; }
    float ScaleModifier() const { return _scaleModifier; }

protected:
    // The player's snake's scale; false while there is no player's snake.
    virtual bool ReadPlayerScale(float& scale) const;

private:
    float _checkDelay = 3.0f;
    float _scaleModifier = 0.75f;
    SceneServiceRef<IUpdater> _updater;
    IGetSpawnedCollectables* _getSpawnedCollectables = nullptr;
    ILocalSnakeGetter* _localSnakeGetter = nullptr;
    std::uint64_t _updateToken = 0;
    double _lastCheckTime = 0.0;
};

} // namespace game
