#pragma once

#include "game/Components/GameLoop/ISnakesManager.h"
#include "game/Components/SimpleNicknames/INicknameProvider.h"
#include "game/Components/Updater/UpdaterType.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class BasicFoodSpawnerConfig;
class IFoodSpawner;
class IUpdater;
class LevelEndedEvent;
class LevelStartedEvent;
class LocationController;
class SnakeController;
class SnakeSkinConfig;
class SnakeSpawner;

// The snakes of the arena scene until the snakes manager comes.
//   {"$type": "SnakeArenaConfig", "botCount": 20, "arenaSize": {"x": 80, "y": 80}, ...,
//    "levelStartedEvent": {"$ref": ...}, "levelEndedEvent": {"$ref": ...}}
class SnakeArenaConfig : public engine::Asset {
public:
    int botCount = 20;
    engine::Vector2 arenaSize{80.0f, 80.0f};
    int playerInitialScore = 1;
    engine::Vector2 botInitialScoreRange{1.0f, 30.0f};
    // Middle parts a snake starts with beyond head and tail.
    int startParts = 4;
    bool respawnBots = true;
    SnakeSkinConfig* playerSkin = nullptr;
    // The level's signals: the bots come in when it starts, every snake stops when it ends.
    LevelStartedEvent* levelStartedEvent = nullptr;
    LevelEndedEvent* levelEndedEvent = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
};

// The level's snakes: the player's snake at the origin facing yaw 180 (Initialize), the bots
// spread over the arena when the level starts; dead bots go back to their pool and new ones come
// in the next frame while the level runs; when the level ends every snake is switched off. The
// level loop drives it (ISnakesManager); StartRound plays a round without a loop (lobby, bench).
// Answers the player's snake and the bots for the crowns.
class SnakeArena : public engine::Component, public ILocalSnakeGetter, public IBotSnakesGetter, public ISnakesManager {
public:
    // Injection: the base's, then Construct with its dependencies resolved.
    void InjectDependencies(engine::DiContainer& container) override;

    SnakeArenaConfig* config = nullptr;
    SnakeSpawner* spawner = nullptr;

    // The arena's size comes from the location controller when the scene has one, else from the
    // configuration; bots are named by the nickname provider when the scene has one ("Bot N" otherwise).
    void Construct(IFoodSpawner* foodSpawner, engine::Optional<IUpdater, UpdaterType::OnlyRound> roundUpdater,
                   engine::Optional<LocationController> locationController, engine::Optional<INicknameProvider> nicknames);

    // Spawns the player's snake once (switched off and not alive until the level starts).
    void Initialize() override;
    void SetSnakesState(bool state) override;
    void RemoveNearbySnakes(const engine::Vector3& position, float radius) override;
    void ReviveSnake(SnakeController* snake) override;
    // A round without a level loop: food, the player switched on, the bots, the round updater on.
    void StartRound();

    SnakeController* GetLocalSnake() const override { return _player; }
    const std::vector<SnakeController*>& GetBotSnakes() const override { return _bots; }
    // Spawns a bot at a random point of the arena, switched on; null when the pool cannot give one.
    SnakeController* SpawnBot();
    bool IsRoundRunning() const { return _roundRunning; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnLevelStarted();
    void OnLevelEnded();
    void SpawnBots();
    void OnBotDied(SnakeController* bot);
    engine::Vector3 RandomPoint() const;

    IFoodSpawner* _foodSpawner = nullptr;
    IUpdater* _roundUpdater = nullptr;
    LocationController* _locationController = nullptr;
    INicknameProvider* _nicknames = nullptr;
    SnakeController* _player = nullptr;
    std::vector<SnakeController*> _bots;
    std::vector<SnakeController*> _wired;
    int _pendingBots = 0;
    int _botNumber = 0;
    bool _roundRunning = false;
    engine::SubscriptionToken _startedToken = 0;
    engine::SubscriptionToken _endedToken = 0;
};

} // namespace game
