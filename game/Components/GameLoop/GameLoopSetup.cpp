/*
 * Makes the level loop's asset types loadable and builds the loop into a scene. RegisterGameLoop
 * has to run before AddGameLoopToGameScene, whose configuration is itself one of the registered
 * types. The second function loads that configuration, creates the loop from it and puts three
 * installers on the scene context. The installers only carry pointers from the configuration to
 * the container; the bindings appear when InstallBindings is called on them.
 */
#include "game/Components/GameLoop/GameLoopSetup.h"

#include "game/Components/GameLoop/Conditions/DeathLoseCondition.h"
#include "game/Components/GameLoop/Conditions/TimerWinCondition.h"
#include "game/Components/GameLoop/Events/DeathData.h"
#include "game/Components/GameLoop/Events/LevelEndedEvent.h"
#include "game/Components/GameLoop/Events/LevelStartedEvent.h"
#include "game/Components/GameLoop/GameLoopInstaller.h"
#include "game/Components/GameLoop/LevelTypes/ConditionLevelType.h"
#include "game/Components/GameLoop/LevelTypes/LevelSceneProperties.h"
#include "game/Components/GameLoop/LevelTypes/LevelTypesCollection.h"
#include "game/Components/GameLoop/LevelTypes/LevelTypesInstaller.h"
#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/GameLoop/TimerGameLoopConfig.h"
#include "game/Components/GameLoop/TimerVariable.h"
#include "game/Components/IapShop/BonusTimeProductConfig.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Gameplay/Rewards/SnakeRewardCalculator.h"
#include "game/Scripts/Core/Gameplay/Rewards/SnakeRoundRewards.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/MonoInstaller.h"
#include "engine/log/Log.h"

#include <memory>

namespace game {

namespace {

constexpr const char* LOOP_CONFIG = "Gameplay/GameLoop/TimerGameLoop";

// Binds what the loop asks for that no other part of the scene provides yet: the locations (also as
// the snakes' growth source) and the round rewards, whose calculator it injects when the scene injects it.
class GameLoopServicesInstaller : public engine::MonoInstaller {
public:
    ENGINE_INJECT_CONSTRUCT(engine::MonoInstaller)

    LocationCollection* locations = nullptr;
    // May be null; the calculator is then neither bound nor given the snake getter.
    SnakeRewardCalculator* rewardCalculator = nullptr;

    // The two location interfaces are tested separately, so a container that already provides one
    // of them still receives the other from here. The calculator has no such test and is bound
    // whenever it is set.
    void InstallBindings(engine::DiContainer& container) override {
        if (locations && !container.HasBinding<IGetLocationConfig>()) {
            container.BindInterfacesAndSelfTo<LocationCollection, IGetLocationConfig>().FromInstance(locations);
        }
        // What the snakes' growth reads: the boss and the progress of the location being played.
        if (locations && !container.HasBinding<ILocationGrowthSource>()) container.Bind<ILocationGrowthSource>().To<LocationCollection>().FromInstance(locations);
        if (rewardCalculator) container.BindInterfacesAndSelfTo<SnakeRewardCalculator, ISnakeRewardCalculator>().FromInstance(rewardCalculator);
    }

    // The calculator is a registered asset and not a component of the scene, so this installer
    // receives the getter in its place and passes it on.
    void Construct(ILocalSnakeGetter* localSnakeGetter) {
        if (rewardCalculator) rewardCalculator->Construct(localSnakeGetter);
    }
};

} // namespace

// Each string is the name by which an asset file picks its class, as in "$type":
// "ConditionLevelType". Changing one here breaks the files that still use the old name.
void RegisterGameLoop() {
    using engine::AssetRegistry;
    AssetRegistry::RegisterType<AssetDeathEvent>("AssetDeathEvent");
    AssetRegistry::RegisterType<LevelStartedEvent>("LevelStartedEvent");
    AssetRegistry::RegisterType<LevelEndedEvent>("LevelEndedEvent");
    AssetRegistry::RegisterType<TimerVariable>("TimerVariable");
    AssetRegistry::RegisterType<DeathLoseCondition>("DeathLoseCondition");
    AssetRegistry::RegisterType<TimerWinCondition>("TimerWinCondition");
    AssetRegistry::RegisterType<LevelSceneProperties>("LevelSceneProperties");
    AssetRegistry::RegisterType<ConditionLevelType>("ConditionLevelType");
    AssetRegistry::RegisterType<LevelTypesCollection>("LevelTypesCollection");
    AssetRegistry::RegisterType<LocationConfig>("LocationConfig");
    AssetRegistry::RegisterType<LocationCollection>("LocationCollection");
    AssetRegistry::RegisterType<SnakeRoundRewards>("SnakeRoundRewards");
    AssetRegistry::RegisterType<SnakeRewardCalculator>("SnakeRewardCalculator");
    AssetRegistry::RegisterType<BonusTimeProductConfig>("BonusTimeProductConfig");
    AssetRegistry::RegisterType<TimerGameLoopConfig>("TimerGameLoopConfig");
}

TimerGameLoop* AddGameLoopToGameScene(engine::GameObject* sceneContext) {
    if (!sceneContext) return nullptr;
    // A missing or broken file is named by the registry, which tells a loading level of it.
    const auto* config = engine::AssetRegistry::Load<TimerGameLoopConfig>(LOOP_CONFIG);
    // Nothing has been created up to here, so a failed load leaves the scene as it was, without
    // half a loop in it.
    if (!config) return nullptr;

    // The loop gets an object of its own; only the installers sit on the scene context.
    engine::GameObject* loopObject = engine::GameObject::Create("TimerGameLoop");
    auto* loop = loopObject->AddComponent<TimerGameLoop>();
    config->ApplyTo(*loop);

    // The installers' pointers are read in InstallBindings, so they must be filled in before the
    // context installs its bindings. An installer left without its pointer binds nothing for it.
    auto* services = sceneContext->AddComponent<GameLoopServicesInstaller>();
    services->locations = config->locations;
    services->rewardCalculator = config->rewardCalculator;
    sceneContext->AddComponent<LevelTypesInstaller>()->levelTypesCollection = config->levelTypes;
    sceneContext->AddComponent<GameLoopInstaller>()->gameLoop = loop;

    return loop;
}

} // namespace game
