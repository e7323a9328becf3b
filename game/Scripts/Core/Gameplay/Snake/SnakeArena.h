#pragma once

#include "game/Components/Updater/UpdaterType.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class BasicFoodSpawnerConfig;
class IFoodSpawner;
class IUpdater;
class SnakeController;
class SnakeSkinConfig;
class SnakeSpawner;

// The round of the arena scene until the level loop and the snakes manager come.
//   {"$type": "SnakeArenaConfig", "botCount": 20, "arenaSize": {"x": 80, "y": 80}, ...}
class SnakeArenaConfig : public engine::Asset {
public:
    int botCount = 20;
    engine::Vector2 arenaSize{80.0f, 80.0f};
    int playerInitialScore = 1;
    engine::Vector2 botInitialScoreRange{1.0f, 30.0f};
    // Middle parts a snake starts with beyond head and tail.
    int startParts = 4;
    bool respawnBots = true;
    // Seconds after the player's death before it is revived (below 0: never).
    float autoReviveDelay = 2.0f;
    SnakeSkinConfig* playerSkin = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
};

// Starts the round: food, the player's snake at the origin facing yaw 180, the bots spread over
// the arena; returns dead bots to their pool and sends new ones in, revives the player after a
// delay. Answers the player's snake and the bots for the crowns.
class SnakeArena : public engine::Component, public ILocalSnakeGetter, public IBotSnakesGetter {
public:
    // Injection: the base's, then Construct with its dependencies resolved.
    void InjectDependencies(engine::DiContainer& container) override;

    SnakeArenaConfig* config = nullptr;
    SnakeSpawner* spawner = nullptr;

    void Construct(IFoodSpawner* foodSpawner, engine::Optional<IUpdater, UpdaterType::OnlyRound> roundUpdater);

    SnakeController* GetLocalSnake() const override { return _player; }
    const std::vector<SnakeController*>& GetBotSnakes() const override { return _bots; }
    // Spawns a bot at a random point of the arena, switched on; null when the pool cannot give one.
    SnakeController* SpawnBot();

protected:
    void Start() override;
    void Update() override;

private:
    void OnBotDied(SnakeController* bot);
    engine::Vector3 RandomPoint() const;

    IFoodSpawner* _foodSpawner = nullptr;
    IUpdater* _roundUpdater = nullptr;
    SnakeController* _player = nullptr;
    std::vector<SnakeController*> _bots;
    std::vector<SnakeController*> _wired;
    int _pendingBots = 0;
    double _reviveAt = -1.0;
    int _botNumber = 0;
};

} // namespace game
