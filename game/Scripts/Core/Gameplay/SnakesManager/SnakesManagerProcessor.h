#pragma once

#include "game/Components/Updater/UpdateCallbackList.h"
#include "game/Components/Updater/UpdaterType.h"
#include "game/Scripts/Core/Gameplay/Snake/PlayerType.h"

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IDisposable.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace game {

class ILocalSnakeGetter;
class INicknameProvider;
class IUpdater;
class SnakeController;
class SnakeManagerProcessorConfig;
class SnakeSpawner;

// Decides when and where bots of one kind appear and how strong they are, and colours each of
// its bots as dangerous while it outscores the player. A processor is a shared asset: the game
// scene injects it anew (Inject), the snakes manager gives it the location's configuration
// (Initialize) and disposes of it when the scene ends; its lists are rebuilt on every injection.
// Everything runs on the round updater, on the main thread.
class SnakesManagerProcessor : public engine::Asset, public engine::IDisposable {
public:
    // Seconds of game time between two danger-colour refreshes.
    float dangerUpdateInterval = 1.0f;

    // Drops what the last injection set up (Dispose), then runs the base injection (Construct)
    // and the kind's own.
    virtual void Inject(engine::DiContainer& container);
    // Stores the spawner, the player's snake source, the round updater and the names; starts an
    // empty bot list and refreshes the danger colours on the round updater.
    void Construct(SnakeSpawner* snakeSpawner, ILocalSnakeGetter* localSnakeGetter, engine::Optional<IUpdater, UpdaterType::OnlyRound> roundUpdater,
                   engine::Optional<INicknameProvider> nicknameProvider);
    // Takes the location's configuration; one of another kind is logged ("Invalid config type")
    // and leaves the processor unconfigured.
    virtual void Initialize(SnakeManagerProcessorConfig* config) = 0;
    // A round started without the level's start event (no level loop): what the processor does
    // when the level starts. Nothing by default.
    virtual void StartRound() {}
    // Stops every round-update handler and event subscription the processor added; its bots stay out.
    void Dispose() override;

    // This processor's live bots, in spawn order.
    const std::vector<SnakeController*>& SpawnedSnakes() const { return _spawnedSnakes; }
    int SpawnedSnakesCount() const { return static_cast<int>(_spawnedSnakes.size()); }
    // A bot out of the pool at `position`, turned `yaw` degrees, with a unique name and no skin
    // (the spawner picks a bot skin), switched on and alive, its death returning it to the pool;
    // added to SpawnedSnakes. Null (logged) without a spawner or when the pool gives none.
    SnakeController* SpawnSnake(const engine::Vector3& position, float yaw, BotType botType);
    // Takes the bot out of the list and returns it to the pool, without dying; nothing for a
    // snake this processor does not hold.
    void RemoveSnake(SnakeController* snake);
    // At most once per dangerUpdateInterval: each bot is coloured dangerous exactly when its
    // score (initial included) is above the player's.
    void UpdateSnakesUI();

protected:
    // Removes a round-update tick (when there is a live updater and a token), clearing the token.
    void RemoveTick(UpdateCallbackList::Token& token);
    // Takes the round updater; one that is a scene component is watched, so that a scene torn
    // down before the processor is disposed of is not reached any more.
    void SetRoundUpdater(IUpdater* updater);
    // The round updater, or null once its scene object is gone.
    IUpdater* LiveRoundUpdater() const;

    SnakeSpawner* _snakeSpawner = nullptr;
    ILocalSnakeGetter* _localSnakeGetter = nullptr;
    IUpdater* _roundUpdater = nullptr;
    INicknameProvider* _nicknameProvider = nullptr;
    std::vector<SnakeController*> _spawnedSnakes;
    float _lastUpdateTime = 0.0f;

private:
    // Death subscriptions, parallel to _spawnedSnakes.
    std::vector<std::uint64_t> _deathTokens;
    UpdateCallbackList::Token _dangerTick = 0;
    engine::Ref<engine::Component> _roundUpdaterComponent;
    bool _roundUpdaterIsComponent = false;
    int _botNumber = 0;
};

} // namespace game
