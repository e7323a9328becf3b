#include "game/Scripts/Core/Gameplay/Snake/SnakeArena.h"

#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyController.h"
#include "game/Scripts/Core/Gameplay/Food/IFoodSpawner.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeSpawner.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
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
    reader.Read("autoReviveDelay", autoReviveDelay);
    reader.ReadRef("playerSkin", playerSkin);
    if (botCount < 0) reader.Fail("botCount", "must not be negative");
}

void SnakeArena::Construct(IFoodSpawner* foodSpawner, engine::Optional<IUpdater, UpdaterType::OnlyRound> roundUpdater) {
    _foodSpawner = foodSpawner;
    _roundUpdater = roundUpdater.Get();
}

engine::Vector3 SnakeArena::RandomPoint() const {
    const engine::Vector2 size = config ? config->arenaSize : engine::Vector2{80.0f, 80.0f};
    return {engine::Random::Range(-size.x * 0.4f, size.x * 0.4f), 0.0f, engine::Random::Range(-size.y * 0.4f, size.y * 0.4f)};
}

void SnakeArena::Start() {
    if (!spawner || !config) {
        engine::Log::Error("[SnakeArena] No spawner or configuration; the round does not start");
        return;
    }
    if (_foodSpawner) _foodSpawner->PrespawnFood();
    _bots.reserve(static_cast<std::size_t>(config->botCount) + 8);
    _player = spawner->SpawnSnake(PlayerType::LocalPlayer, engine::Vector3::zero(), "Player", config->playerSkin, 180.0f, BotType::Unknown,
                                  config->playerInitialScore);
    if (_player) {
        _player->Activate();
        if (SnakeBodyController* body = _player->BodyController()) body->SpawnBodyParts(config->startParts);
        _player->OnSnakeDied.Subscribe([this] { _reviveAt = config->autoReviveDelay >= 0.0f ? engine::Time::time() + config->autoReviveDelay : -1.0; });
    }
    for (int i = 0; i < config->botCount; ++i) SpawnBot();
    if (_roundUpdater) _roundUpdater->SetState(true);
}

SnakeController* SnakeArena::SpawnBot() {
    if (!spawner || !config) return nullptr;
    const int score = static_cast<int>(engine::Random::Range(config->botInitialScoreRange.x, config->botInitialScoreRange.y));
    SnakeController* bot = spawner->SpawnSnake(PlayerType::Bot, RandomPoint(), fmt::format("Bot {0}", ++_botNumber), nullptr,
                                               engine::Random::Range(0.0f, 360.0f), BotType::Light, score);
    if (!bot) return nullptr;
    bot->SetScoreSoftCap(10000.0f);
    bot->Activate();
    if (SnakeBodyController* body = bot->BodyController()) body->SpawnBodyParts(config->startParts);
    // A pooled bot keeps its death handler from its first life.
    if (std::find(_wired.begin(), _wired.end(), bot) == _wired.end()) {
        _wired.push_back(bot);
        bot->OnSnakeDied.Subscribe([this, bot] { OnBotDied(bot); });
    }
    _bots.push_back(bot);
    return bot;
}

void SnakeArena::OnBotDied(SnakeController* bot) {
    const auto found = std::find(_bots.begin(), _bots.end(), bot);
    if (found == _bots.end()) return;
    _bots.erase(found);
    spawner->ReturnSnakeToPool(bot);
    if (config && config->respawnBots) ++_pendingBots;
}

void SnakeArena::Update() {
    // New bots come in the frame after a death, outside the physics step that reported it.
    while (_pendingBots > 0) {
        --_pendingBots;
        SpawnBot();
    }
    if (_reviveAt >= 0.0 && engine::Time::time() >= _reviveAt && _player) {
        _reviveAt = -1.0;
        _player->Revive();
    }
}

} // namespace game
