#pragma once

#include "game/Components/AbstractFactory/Core/IAbstractFactory.h"
#include "game/Components/GameLoop/ISnakesManager.h"
#include "game/Components/Updater/UpdaterType.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManagerProcessorType.h"

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/Signal.h"

#include <vector>

namespace engine {
class FloatVariable;
}

namespace game {

class CategoryInstance;
class IFoodSpawner;
class IGetLocationConfig;
class IUpdater;
class LevelEndedEvent;
class LevelStartedEvent;
class LocationCollection;
class LocationConfig;
class SnakeController;
class SnakeSkinConfig;
class SnakeSpawner;
class SnakesManagerProcessor;
class UpgradeVariable;

using SnakesManagerProcessorFactory = IAbstractFactory<SnakesManagerProcessor, SnakesManagerProcessorType>;

// The snakes manager's editor values.
//   {"$type": "SnakesManagerConfig", "levelEndedEvent": {"$ref": "..."}, "levelStartedEvent": {"$ref": "..."},
//    "levelUpgradeVariable": {"$ref": "..."}, "skinCategory": {"$ref": "..."}, "playerSkin": {"$ref": "..."},
//    "playerInitialScore": 1, "startParts": 4}
class SnakesManagerConfig : public engine::Asset {
public:
    // Marks the round as running (IsRoundRunning).
    LevelStartedEvent* levelStartedEvent = nullptr;
    // Its current value is the player's initial score (rounded half to even); playerInitialScore without it.
    UpgradeVariable* levelUpgradeVariable = nullptr;
    int playerInitialScore = 1;
    // The player's selected skin; playerSkin while it holds none.
    CategoryInstance* skinCategory = nullptr;
    SnakeSkinConfig* playerSkin = nullptr;
    // Middle parts the player's snake starts with beyond head and tail.
    int startParts = 0;

    LevelEndedEvent* levelEndedEvent() const { return _levelEndedEvent; }

    void Deserialize(const engine::AssetReader& reader) override;

private:
    friend struct SnakesManagerConfigTestAccess;

    // At the level's end every snake is switched off.
    LevelEndedEvent* _levelEndedEvent = nullptr;
};

// The snakes of a level: spawns the player's snake, answers which snake is the player's and
// which are bots, switches every snake on or off, clears bots around a revive and holds the bot
// processors of the current location, built from its snakesManagerProcessorConfigs when the game
// scene's container injects it and disposed of with the manager. The level loop drives it
// (ISnakesManager); StartRound plays a round without a loop (lobby, bench, scene tests).
class SnakesManager : public engine::Component, public ILocalSnakeGetter, public IBotSnakesGetter, public ISnakesManager {
public:
    // The player's starting heading in degrees (facing -z).
    static constexpr float PLAYER_YAW = 180.0f;

    // Injection: the base's, then Construct with its dependencies resolved.
    void InjectDependencies(engine::DiContainer& container) override;

    SnakesManagerConfig* config = nullptr;

    // Stores the spawner and the locations and builds the current location's processors in order
    // through the factory (each injected from `container`, then given its configuration); a
    // configuration whose processor the factory does not give is skipped (the factory logs).
    void Construct(SnakeSpawner* snakeSpawner, engine::Optional<IGetLocationConfig> locationConfigGetter, SnakesManagerProcessorFactory* factory,
                   engine::Optional<LocationCollection> locationCollection, engine::DiContainer* container,
                   engine::Optional<IFoodSpawner> foodSpawner, engine::Optional<IUpdater, UpdaterType::OnlyRound> roundUpdater);

    // Spawns the player's snake once at the world origin facing yaw 180 (switched off and not
    // alive until the level starts), with its soft cap for the location; a second call does nothing.
    void Initialize() override;
    // Every bot of every processor, then the player's snake (unless it died and is switched off),
    // get SetComponentsState; alive flags are left alone.
    void SetSnakesState(bool state) override;
    // Every bot whose head is closer than `radius` to `position` dies at once (collected per
    // processor before any dies).
    void RemoveNearbySnakes(const engine::Vector3& position, float radius) override;
    // Revives the snake; nothing for null.
    void ReviveSnake(SnakeController* snake) override;
    // A round without a level loop: the player, the food, the player switched on, the big bots
    // in, the round updater on.
    void StartRound();
    // Disposes of every processor, empties the list and stops listening to the level's events.
    void Dispose();

    SnakeController* GetLocalSnake() const override { return localSnake; }
    SnakeController* LocalSnake() const { return localSnake; }
    // Every processor's live bots, in processor order; valid until the next call.
    const std::vector<SnakeController*>& GetBotSnakes() const override;
    const std::vector<SnakesManagerProcessor*>& Processors() const { return snakesManagerProcessors; }
    // Between the level's start (or StartRound) and its end.
    bool IsRoundRunning() const { return _roundRunning; }

protected:
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnLevelEnded();

    SnakeSpawner* snakeSpawner = nullptr;
    SnakeController* localSnake = nullptr;
    std::vector<SnakesManagerProcessor*> snakesManagerProcessors;
    LocationConfig* _locationConfig = nullptr;
    LocationCollection* _locationCollection = nullptr;
    IFoodSpawner* _foodSpawner = nullptr;
    IUpdater* _roundUpdater = nullptr;
    mutable std::vector<SnakeController*> _botSnakes;
    std::vector<SnakeController*> _nearby;
    bool _roundRunning = false;
    engine::SubscriptionToken _endedToken = 0;
    engine::SubscriptionToken _startedToken = 0;
};

} // namespace game
