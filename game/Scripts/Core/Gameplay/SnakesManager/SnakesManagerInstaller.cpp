/*
 * Registers the snakes manager, the factory for its bot processors, the processors themselves and
 * the snake spawner with the container. The processors share one base type and are told apart by
 * id, the same value that a configuration returns from ProcessorType and that
 * SnakesManager::Construct hands to the factory.
 */
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManagerInstaller.h"

#include "game/Components/AbstractFactory/Implementations/ContainerAbstractFactory.h"
#include "game/Components/SimpleNicknames/INicknameProvider.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Configs/Locations/IGetLocationConfig.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"
#include "game/Scripts/Core/Gameplay/Food/IFoodSpawner.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeSpawner.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/AlphaSnakesProcessor.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/LightSnakesProcessor.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"

#include "engine/di/DiContainer.h"

namespace game {

void SnakesManagerInstaller::InstallBindings(engine::DiContainer& container) {
    using Factory = ContainerAbstractFactory<SnakesManagerProcessor, SnakesManagerProcessorType>;
    if (snakesManager) {
        // One instance answers for all four types, so users of any of these interfaces share the
        // same player and bots.
        container.BindInterfacesAndSelfTo<SnakesManager, ISnakesManager, ILocalSnakeGetter, IBotSnakesGetter>().FromInstance(snakesManager);
    }
    container.Bind<SnakesManagerProcessorFactory>()
        .To<Factory>()
        .FromMethod([](engine::DiContainer& resolving) { return new Factory(&resolving); })
        .AsSingle();
    // An unset processor gets no binding here.
    if (alphaSnakesProcessor) {
        container.Bind<SnakesManagerProcessor>().To<AlphaSnakesProcessor>().WithId(SnakesManagerProcessorType::AlphaSnakes).FromInstance(alphaSnakesProcessor);
    }
    if (lightSnakesProcessor) {
        container.Bind<SnakesManagerProcessor>().To<LightSnakesProcessor>().WithId(SnakesManagerProcessorType::LightSnakes).FromInstance(lightSnakesProcessor);
    }
    if (snakeSpawner) container.Bind<SnakeSpawner>().FromInstance(snakeSpawner);
}

} // namespace game
