/*
 * Spawns bots through the snake spawner, tracks them until they die or are removed, and recolours
 * them by comparing their score with the player's. Injection first undoes the previous setup, then
 * stores the services and puts the colour refresh on the round updater. Two parallel lists, bots
 * and their death tokens, carry the state: spawning appends to both and removal erases the same
 * index from both. A bot's death runs the same removal as a direct call, which also hands the bot
 * back to the pool.
 */
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManagerProcessor.h"

#include "game/Components/SimpleNicknames/INicknameProvider.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeSpawner.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

void SnakesManagerProcessor::Inject(engine::DiContainer& container) {
    // What the last injection set up goes first, while its updater is still the one held.
    Dispose();
    // The container resolves the parameters of Construct, which puts a new tick on the updater;
    // without the Dispose before it, a second injection would leave two ticks running.
    container.Call(this, &SnakesManagerProcessor::Construct);
}

void SnakesManagerProcessor::Construct(SnakeSpawner* snakeSpawner, ILocalSnakeGetter* localSnakeGetter,
                                       engine::Optional<IUpdater, UpdaterType::OnlyRound> roundUpdater,
                                       engine::Optional<INicknameProvider> nicknameProvider) {
    _snakeSpawner = snakeSpawner;
    _localSnakeGetter = localSnakeGetter;
    // Goes through the setter so that the pointer and the component watch beside it always
    // describe the same updater.
    SetRoundUpdater(roundUpdater.Get());
    _nicknameProvider = nicknameProvider.Get();
    // The bots of an earlier scene went with it.
    _spawnedSnakes.clear();
    // Cleared together with the bot list, since a token is found by its bot's index.
    _deathTokens.clear();
    _lastUpdateTime = 0.0f;
    // An absent round updater is allowed: the processor can still spawn bots, but nothing
    // refreshes their colours by itself.
    if (_roundUpdater) _dangerTick = _roundUpdater->OnUpdate().Add([this] { UpdateSnakesUI(); });
}

void SnakesManagerProcessor::Dispose() { RemoveTick(_dangerTick); }

void SnakesManagerProcessor::RemoveTick(UpdateCallbackList::Token& token) {
    // Token 0 stands for "not registered", so a second call does nothing. The token is cleared
    // even when the updater is gone, because its callback list went with it.
    if (IUpdater* updater = LiveRoundUpdater(); updater && token != 0) updater->OnUpdate().Remove(token);
    token = 0;
}

void SnakesManagerProcessor::SetRoundUpdater(IUpdater* updater) {
    _roundUpdater = updater;
    // The interface pointer alone cannot tell whether its object still exists. If the updater is
    // also a component, the reference kept here can be asked; an updater of another kind is taken
    // to live as long as it is held.
    auto* component = dynamic_cast<engine::Component*>(updater);
    _roundUpdaterComponent = component;
    _roundUpdaterIsComponent = component != nullptr;
}

IUpdater* SnakesManagerProcessor::LiveRoundUpdater() const {
    if (!_roundUpdater) return nullptr;
    if (!_roundUpdaterIsComponent) return _roundUpdater;
    return _roundUpdaterComponent.Get() ? _roundUpdater : nullptr;
}

SnakeController* SnakesManagerProcessor::SpawnSnake(const engine::Vector3& position, float yaw, BotType botType) {
    if (!_snakeSpawner) {
        engine::Log::Error("[SnakesManagerProcessor] {0} has no snake spawner; no bot is spawned", name());
        return nullptr;
    }
    // Counted even when the nickname provider supplies the name, and not reset by an injection, so
    // fallback names do not repeat: the third attempt is "Bot 3" whatever the first two were
    // called.
    ++_botNumber;
    const std::string nickname = _nicknameProvider ? _nicknameProvider->GetNickname(true) : fmt::format("Bot {0}", _botNumber);
    SnakeController* snake = _snakeSpawner->SpawnSnake(PlayerType::Bot, position, nickname, nullptr, yaw, botType, 1);
    if (!snake) {
        engine::Log::Error("[SnakesManagerProcessor] The spawner gave no bot for {0}", name());
        return nullptr;
    }
    // The handler captures this processor and the bot, and the token is kept because RemoveSnake
    // needs it to unsubscribe. A pooled bot that kept the handler would carry it into its next
    // life.
    const std::uint64_t token = snake->OnSnakeDied.Subscribe([this, snake] { RemoveSnake(snake); });
    snake->Activate();
    // Both lists grow together; a push to only one of them would make later removals unsubscribe
    // the wrong token.
    _spawnedSnakes.push_back(snake);
    _deathTokens.push_back(token);
    return snake;
}

void SnakesManagerProcessor::RemoveSnake(SnakeController* snake) {
    // The search makes removal harmless for a snake that is not held, including one already
    // removed, so a bot is not returned to the pool twice.
    const auto found = std::find(_spawnedSnakes.begin(), _spawnedSnakes.end(), snake);
    if (found == _spawnedSnakes.end()) return;
    // The index is taken before the erase, which invalidates the iterator.
    const auto index = found - _spawnedSnakes.begin();
    snake->OnSnakeDied.Unsubscribe(_deathTokens[static_cast<std::size_t>(index)]);
    _spawnedSnakes.erase(found);
    _deathTokens.erase(_deathTokens.begin() + index);
    // Last, once the subscription and both entries are gone, so the pool receives a bot this
    // processor no longer refers to.
    if (_snakeSpawner) _snakeSpawner->ReturnSnakeToPool(snake);
}

void SnakesManagerProcessor::UpdateSnakesUI() {
    const float now = static_cast<float>(engine::Time::time());
    // A clock that went back (a new run of the game's clock) counts as due.
    if (now - _lastUpdateTime < dangerUpdateInterval && now >= _lastUpdateTime) return;
    // Stamped before the player is looked up, so a frame without a local snake also uses up the
    // interval.
    _lastUpdateTime = now;
    SnakeController* player = _localSnakeGetter ? _localSnakeGetter->GetLocalSnake() : nullptr;
    if (!player) return;
    const float playerScore = player->GetNutritionScore(true);
    // The comparison is strict: against a player at 100, a bot at 100 keeps the normal colour and
    // one at 101 turns dangerous.
    for (SnakeController* snake : _spawnedSnakes) snake->SetDangerColor(playerScore < snake->GetNutritionScore(true));
}

} // namespace game
