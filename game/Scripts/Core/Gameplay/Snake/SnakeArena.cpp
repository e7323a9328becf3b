/*
 * Runs the snakes of a round: the player is spawned once and kept, while bots come and go through
 * the spawner's pool. A round begins either from the level-started event or from StartRound, and
 * both end up in OnLevelStarted, which brings in the bots. A bot's death signal leads to
 * OnBotDied, which takes it off the list and only counts a replacement; Update does the spawning
 * later. The round flag gates both the counting and the spawning, so no replacement comes in after
 * the level has ended.
 */
#include "game/Scripts/Core/Gameplay/Snake/SnakeArena.h"

#include "game/Components/GameLoop/Events/LevelEndedEvent.h"
#include "game/Components/GameLoop/Events/LevelStartedEvent.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyController.h"
#include "game/Scripts/Core/Gameplay/Food/IFoodSpawner.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeSpawner.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

void SnakeArena::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    container.CallConstruct(this, &SnakeArena::Construct);
}

void SnakeArenaConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("botCount", botCount);
    reader.Read("arenaSize", arenaSize);
    reader.Read("playerInitialScore", playerInitialScore);
    reader.Read("botInitialScoreRange", botInitialScoreRange);
    reader.Read("startParts", startParts);
    reader.Read("respawnBots", respawnBots);
    reader.ReadRef("playerSkin", playerSkin);
    reader.ReadRef("levelStartedEvent", levelStartedEvent);
    reader.ReadRef("levelEndedEvent", levelEndedEvent);
    // Initialize casts the count to an unsigned size for its reserve, where a count such as -20
    // would wrap to a huge number.
    if (botCount < 0) reader.Fail("botCount", "must not be negative");
}

void SnakeArena::Construct(IFoodSpawner* foodSpawner, engine::Optional<IUpdater, UpdaterType::OnlyRound> roundUpdater,
                           engine::Optional<LocationController> locationController, engine::Optional<INicknameProvider> nicknames) {
    _foodSpawner = foodSpawner;
    _locationController = locationController.Get();
    _nicknames = nicknames.Get();
    _roundUpdater = roundUpdater.Get();
    if (!config) return;
    if (config->levelStartedEvent) _startedToken = config->levelStartedEvent->Subscribe([this] { OnLevelStarted(); });
    if (config->levelEndedEvent) _endedToken = config->levelEndedEvent->Subscribe([this](const LevelEndedEventData&) { OnLevelEnded(); });
}

void SnakeArena::OnDestroy() {
    if (config && config->levelStartedEvent && _startedToken != 0) config->levelStartedEvent->Unsubscribe(_startedToken);
    if (config && config->levelEndedEvent && _endedToken != 0) config->levelEndedEvent->Unsubscribe(_endedToken);
    _startedToken = _endedToken = 0;
}

// Stays within 0.4 of the size on either side of the origin, so an 80 by 80 arena gives x and z
// between -32 and 32 and leaves a margin of 8 to each edge.
engine::Vector3 SnakeArena::RandomPoint() const {
    const engine::Vector2 size = _locationController ? _locationController->LocationSize()
                                 : config                ? config->arenaSize
                                                         : engine::Vector2{80.0f, 80.0f};
    return {engine::Random::Range(-size.x * 0.4f, size.x * 0.4f), 0.0f, engine::Random::Range(-size.y * 0.4f, size.y * 0.4f)};
}

void SnakeArena::Initialize() {
    // The player is spawned once, so a repeated call, such as StartRound after the level loop,
    // changes nothing. After a failed spawn the pointer is still null and the next call tries
    // again.
    if (_player) return;
    if (!spawner || !config) {
        engine::Log::Error("[SnakeArena] No spawner or configuration; no snake is spawned");
        return;
    }
    _bots.reserve(static_cast<std::size_t>(config->botCount) + 8);
    _player = spawner->SpawnSnake(PlayerType::LocalPlayer, engine::Vector3::zero(), "Player", config->playerSkin, 180.0f, BotType::Unknown,
                                  config->playerInitialScore);
    if (_player) {
        if (SnakeBodyController* body = _player->BodyController()) body->SpawnBodyParts(config->startParts);
    }
}

void SnakeArena::OnLevelStarted() {
    // StartRound calls this directly and the level event may call it too; the flag keeps the
    // second call from bringing in another set of bots.
    if (_roundRunning) return;
    _roundRunning = true;
    SpawnBots();
}

void SnakeArena::OnLevelEnded() {
    _roundRunning = false;
    _pendingBots = 0;
    SetSnakesState(false);
}

// Initialize has to come first because it creates the player that is activated here. The round
// updater is switched on last, when food and snakes are in place.
void SnakeArena::StartRound() {
    Initialize();
    if (_foodSpawner) _foodSpawner->PrespawnFood();
    if (_player) _player->Activate();
    OnLevelStarted();
    if (_roundUpdater) _roundUpdater->SetState(true);
}

void SnakeArena::SpawnBots() {
    if (!config) return;
    for (int i = 0; i < config->botCount; ++i) SpawnBot();
}

SnakeController* SnakeArena::SpawnBot() {
    if (!spawner || !config) return nullptr;
    // The cast drops the fraction, so a draw of 17.8 starts the bot with a score of 17.
    const int score = static_cast<int>(engine::Random::Range(config->botInitialScoreRange.x, config->botInitialScoreRange.y));
    ++_botNumber;
    const std::string nickname = _nicknames ? _nicknames->GetNickname(true) : fmt::format("Bot {0}", _botNumber);
    SnakeController* bot = spawner->SpawnSnake(PlayerType::Bot, RandomPoint(), nickname, nullptr,
                                               engine::Random::Range(0.0f, 360.0f), BotType::Light, score);
    if (!bot) return nullptr;
    bot->SetScoreSoftCap(10000.0f);
    bot->Activate();
    if (SnakeBodyController* body = bot->BodyController()) body->SpawnBodyParts(config->startParts);
    // A pooled bot keeps its death handler from its first life.
    if (std::find(_wired.begin(), _wired.end(), bot) == _wired.end()) {
        // A reused bot comes back as the same pointer, so this list, which is never trimmed, tells
        // whether its handler is already there.
        _wired.push_back(bot);
        bot->OnSnakeDied.Subscribe([this, bot] { OnBotDied(bot); });
    }
    _bots.push_back(bot);
    return bot;
}

void SnakeArena::SetSnakesState(bool state) {
    // A dead player (its object switched off) stays off until it is revived.
    if (_player && _player->IsAlive() && _player->gameObject()->activeSelf()) _player->SetComponentsState(state);
    for (SnakeController* bot : _bots) bot->SetComponentsState(state);
}

void SnakeArena::RemoveNearbySnakes(const engine::Vector3& position, float radius) {
    // Dying takes a bot out of the list: collect first.
    std::vector<SnakeController*> nearby;
    for (SnakeController* bot : _bots) {
        // Distance is measured from the bot's head, and a bot exactly at the radius is spared. The
        // player is never considered.
        if (engine::Vector3::Distance(bot->Position(), position) < radius) nearby.push_back(bot);
    }
    for (SnakeController* bot : nearby) bot->ForceDie();
}

void SnakeArena::ReviveSnake(SnakeController* snake) {
    if (snake) snake->Revive();
}

// Being in the list is what marks a bot as out, so a second report for the same death finds
// nothing and cannot return it to the pool twice.
void SnakeArena::OnBotDied(SnakeController* bot) {
    const auto found = std::find(_bots.begin(), _bots.end(), bot);
    if (found == _bots.end()) return;
    _bots.erase(found);
    spawner->ReturnSnakeToPool(bot);
    if (config && config->respawnBots && _roundRunning) ++_pendingBots;
}

void SnakeArena::Update() {
    // New bots come in the frame after a death, outside the physics step that reported it.
    while (_pendingBots > 0 && _roundRunning) {
        // Counted down before the attempt, so a spawn that fails is not retried and the loop ends
        // even when the pool gives nothing.
        --_pendingBots;
        SpawnBot();
    }
}

} // namespace game
