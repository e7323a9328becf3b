/*
 * Runs the snakes of a level: it spawns the player's snake and holds the bot processors of the
 * current location. Construct subscribes to the level events and builds the processors, Initialize
 * later spawns the player, and StartRound sets a whole round going by itself. The bots live in the
 * processors' lists, so queries, switching and clearing walk those lists, while the player is kept
 * apart in localSnake. Dispose undoes what Construct set up.
 */
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"

#include "game/Components/GameLoop/Events/LevelEndedEvent.h"
#include "game/Components/GameLoop/Events/LevelStartedEvent.h"
#include "game/Components/Helpers/MathHelper.h"
#include "game/Components/SimpleUpgrades/UpgradeVariable.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Configs/Locations/IGetLocationConfig.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyController.h"
#include "game/Scripts/Core/Gameplay/Food/IFoodSpawner.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeSpawner.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakeManagerProcessorConfig.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManagerProcessor.h"
#include "game/Scripts/Core/Shop/CategoryInstance.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/signals/Variable.h"

namespace game {

void SnakesManagerConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("levelEndedEvent", _levelEndedEvent);
    reader.ReadRef("levelStartedEvent", levelStartedEvent);
    reader.ReadRef("levelUpgradeVariable", levelUpgradeVariable);
    reader.Read("playerInitialScore", playerInitialScore);
    reader.ReadRef("skinCategory", skinCategory);
    reader.ReadRef("playerSkin", playerSkin);
    reader.Read("startParts", startParts);
    // Zero is allowed and makes Initialize skip the body parts.
    if (startParts < 0) reader.Fail("startParts", "must not be negative");
}

void SnakesManager::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    container.CallConstruct(this, &SnakesManager::Construct);
}

void SnakesManager::Construct(SnakeSpawner* spawner, engine::Optional<IGetLocationConfig> locationConfigGetter, SnakesManagerProcessorFactory* factory,
                              engine::Optional<LocationCollection> locationCollection, engine::DiContainer* container,
                              engine::Optional<IFoodSpawner> foodSpawner, engine::Optional<IUpdater, UpdaterType::OnlyRound> roundUpdater) {
    // A repeated injection first drops the old processors and subscriptions; without this they
    // would pile up and events would be handled twice.
    Dispose();
    snakeSpawner = spawner;
    _locationCollection = locationCollection.Get();
    _foodSpawner = foodSpawner.Get();
    _roundUpdater = roundUpdater.Get();
    // The location is looked up only here, so a change of location takes effect with the next
    // Construct.
    _locationConfig = locationConfigGetter.Get() ? locationConfigGetter.Get()->GetCurrentLocation() : nullptr;
    if (config && config->levelEndedEvent()) {
        _endedToken = config->levelEndedEvent()->Subscribe([this](const LevelEndedEventData&) { OnLevelEnded(); });
    }
    if (config && config->levelStartedEvent) _startedToken = config->levelStartedEvent->Subscribe([this] { _roundRunning = true; });
    // The subscriptions above are already in place, so without a location the manager still
    // follows the round, just with no bots.
    if (!_locationConfig || !factory || !container) return;
    for (SnakeManagerProcessorConfig* processorConfig : _locationConfig->snakesManagerProcessorConfigs) {
        if (!processorConfig) continue;
        SnakesManagerProcessor* processor = factory->Create(processorConfig->ProcessorType());
        if (!processor) continue;
        // Inject has to precede Initialize: LightSnakesProcessor::Construct clears the
        // configuration and supplies the round updater to which Initialize adds its tick. The
        // other way round, the processor would end up without a configuration.
        processor->Inject(*container);
        processor->Initialize(processorConfig);
        snakesManagerProcessors.push_back(processor);
    }
}

void SnakesManager::Initialize() {
    // Lets StartRound call this even when the player's snake has already been spawned.
    if (localSnake) return;
    if (!snakeSpawner || !config) {
        engine::Log::Error("[SnakesManager] No spawner or configuration; no snake is spawned");
        return;
    }
    const float upgrade = config->levelUpgradeVariable ? config->levelUpgradeVariable->GetCurrentValue() : static_cast<float>(config->playerInitialScore);
    // Halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    const int initialScore = static_cast<int>(engine::Mathf::RoundToEven(upgrade));
    Skin* skin = config->skinCategory ? config->skinCategory->Value() : nullptr;
    if (!skin) skin = config->playerSkin;
    localSnake = snakeSpawner->SpawnSnake(PlayerType::LocalPlayer, engine::Vector3::zero(), "Player", skin, PLAYER_YAW, BotType::Unknown, initialScore);
    if (!localSnake) return;
    if (config->startParts > 0) {
        if (SnakeBodyController* body = localSnake->BodyController()) body->SpawnBodyParts(config->startParts);
    }
    const float progress = _locationCollection ? _locationCollection->GetLocationProgress() : 0.0f;
    const float minSoftCap = _locationConfig ? static_cast<float>(_locationConfig->minSoftCap) : 0.0f;
    const int locationBoss = _locationConfig ? _locationConfig->BossNutritionScore() : 0;
    const float boss = static_cast<float>(locationBoss > 0 ? locationBoss : localSnake->BossNutritionScore());
    // The cap moves from the location's minimum toward the boss score as the location progresses.
    // With 100 and 1000, progress 0.5 gives 550; there is no clamp, so progress 1.2 gives 1180,
    // above the boss score.
    const float softCap = MathHelper::LerpWithoutClamp(minSoftCap, boss, progress);
    localSnake->SetScoreSoftCap(softCap);
    engine::Log::Info("Location Progress: {0}, softCap: {1}", progress, softCap);
}

void SnakesManager::OnLevelEnded() {
    _roundRunning = false;
    // The snakes are switched off but not removed; the processors keep their lists.
    SetSnakesState(false);
}

void SnakesManager::StartRound() {
    // The player has to exist before bots are spawned, since LightSnakesProcessor::TrySpawn gives
    // up without a local snake. The round updater is switched on last, when the player, the food
    // and the processors have been started.
    Initialize();
    if (_foodSpawner) _foodSpawner->PrespawnFood();
    if (localSnake) localSnake->Activate();
    _roundRunning = true;
    for (SnakesManagerProcessor* processor : snakesManagerProcessors) processor->StartRound();
    if (_roundUpdater) _roundUpdater->SetState(true);
}

const std::vector<SnakeController*>& SnakesManager::GetBotSnakes() const {
    // The buffer is shared by all calls and mutable so that this const method can refill it;
    // clearing keeps its capacity for the next call. The result is a copy, so a bot that dies
    // later stays in it until then.
    _botSnakes.clear();
    for (const SnakesManagerProcessor* processor : snakesManagerProcessors) {
        _botSnakes.insert(_botSnakes.end(), processor->SpawnedSnakes().begin(), processor->SpawnedSnakes().end());
    }
    return _botSnakes;
}

void SnakesManager::SetSnakesState(bool state) {
    for (SnakesManagerProcessor* processor : snakesManagerProcessors) {
        for (SnakeController* bot : processor->SpawnedSnakes()) bot->SetComponentsState(state);
    }
    // A dead player (its object switched off) stays off until it is revived.
    if (localSnake && localSnake->IsAlive() && localSnake->gameObject()->activeSelf()) localSnake->SetComponentsState(state);
}

void SnakesManager::RemoveNearbySnakes(const engine::Vector3& position, float radius) {
    for (SnakesManagerProcessor* processor : snakesManagerProcessors) {
        // Dying takes a bot out of the processor's list: collect first.
        _nearby.clear();
        for (SnakeController* bot : processor->SpawnedSnakes()) {
            // The limit is strict: with radius 10, a bot at 9.9 dies and one at exactly 10 stays.
            if (engine::Vector3::Distance(bot->Position(), position) < radius) _nearby.push_back(bot);
        }
        // _nearby is a member, so nothing that ForceDie sets off may call this method again; that
        // would clear the list during this walk.
        for (SnakeController* bot : _nearby) bot->ForceDie();
    }
}

void SnakesManager::ReviveSnake(SnakeController* snake) {
    if (snake) snake->Revive();
}

void SnakesManager::Dispose() {
    // Disposed of while still in the list, which is then emptied; the processor objects themselves
    // are not deleted here.
    for (SnakesManagerProcessor* processor : snakesManagerProcessors) processor->Dispose();
    snakesManagerProcessors.clear();
    // The tokens belong to the events of the current config, so config must not be swapped between
    // Construct and Dispose. Zero means not subscribed, and the reset below keeps a second
    // Dispose, such as the one from OnDestroy, from unsubscribing again.
    if (config && config->levelEndedEvent() && _endedToken != 0) config->levelEndedEvent()->Unsubscribe(_endedToken);
    if (config && config->levelStartedEvent && _startedToken != 0) config->levelStartedEvent->Unsubscribe(_startedToken);
    _endedToken = _startedToken = 0;
}

void SnakesManager::OnDestroy() { Dispose(); }

} // namespace game
