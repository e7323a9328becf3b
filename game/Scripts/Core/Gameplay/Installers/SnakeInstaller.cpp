/*
 * Fills the container with what snakes need to move, evolve and use boosters. A common step binds
 * the factories, the shared speed calculators and the evolutions; a second step then adds what
 * differs between gameplay and lobby. Several bindings share one interface and are told apart by
 * id: a player type for moving directions, a calculator type for speeds.
 */
#include "game/Scripts/Core/Gameplay/Installers/SnakeInstaller.h"

#include "game/Components/AbstractFactory/Implementations/ContainerAbstractFactory.h"
#include "game/Scripts/Core/Gameplay/Boosters/BoostersSetup.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionsSetup.h"
#include "game/Scripts/Core/Gameplay/Food/IFoodSpawner.h"
#include "game/Scripts/Core/Gameplay/Movement/JoystickMovingDirection.h"
#include "game/Scripts/Core/Gameplay/Snake/PlayerType.h"
#include "game/Scripts/Core/Gameplay/Speed/SnakeSpeedAggregator.h"
#include "game/Scripts/Core/Gameplay/Speed/SpeedCalculators.h"

#include "engine/assets/AssetReader.h"
#include "engine/di/DiContainer.h"

namespace game {

using MovingDirectionFactory = IAbstractFactory<IGetMovingDirection, PlayerType>;
using SpeedCalculatorFactory = IAbstractFactory<SnakeSpeedCalculator, SpeedCalculatorType>;

void SnakeInstallerConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("aiMovingParameters", aiMovingParameters);
}

void SnakeInstaller::InstallBindings(engine::DiContainer& container) {
    InstallCommonDependencies(container);
    InstallSpecificDependencies(container);
}

void SnakeInstaller::InstallCommonDependencies(engine::DiContainer& container) {
    // The factory's key type, PlayerType, is also the type of the ids under which the moving
    // directions are bound below.
    container.Bind<MovingDirectionFactory>()
        .To<ContainerAbstractFactory<IGetMovingDirection, PlayerType>>()
        .FromConstructor<engine::DiContainer*>()
        .AsSingle();
    container.Bind<SpeedCalculatorFactory>()
        .To<ContainerAbstractFactory<SnakeSpeedCalculator, SpeedCalculatorType>>()
        .FromConstructor<engine::DiContainer*>()
        .AsSingle();
    // Transient, so each request gets its own calculator and no state is shared between snakes.
    container.Bind<SnakeSpeedCalculator>().To<DistanceSpeedCalculator>().WithId(SpeedCalculatorType::AssistantDistanceToSpeed).AsTransient();
    container.Bind<SnakeSpeedCalculator>().To<LegsSpeedCalculator>().WithId(SpeedCalculatorType::Legs).AsTransient();
    container.Bind<SnakeSpeedAggregator>().AsTransient();
    InstallEvolutions(container);
}

void SnakeInstaller::InstallEvolutions(engine::DiContainer& container) { BindSnakeEvolutions(container); }

void GameplaySnakeInstaller::InstallSpecificDependencies(engine::DiContainer& container) {
    // Copied to a local so that the lambda holds the pointer and not the installer. A joystick
    // assigned after this step is not picked up.
    IOnScreenStick* stick = joystick;
    container.Bind<IGetMovingDirection>()
        .To<JoystickMovingDirection>()
        .FromMethod([stick](engine::DiContainer&) { return new JoystickMovingDirection(stick); })
        .WithId(PlayerType::LocalPlayer)
        .AsSingle();
    // This is the address of the installer's own member, so the installer must outlive the use of
    // this binding.
    const AIMovingParameters* parameters = &aiMovingParameters;
    // Bots each get their own direction object, while the player's stick direction above is a
    // single one.
    container.Bind<IGetMovingDirection>()
        .To<AIMovingDirection>()
        .FromMethod([parameters](engine::DiContainer&) { return new AIMovingDirection(parameters); })
        .WithId(PlayerType::Bot)
        .AsTransient();
    // The lobby step does not bind these four calculator ids; it has just the two from the common
    // step.
    container.Bind<SnakeSpeedCalculator>().To<NutritionToSpeedCalculator>().WithId(SpeedCalculatorType::NutritionToSpeed).AsTransient();
    container.Bind<SnakeSpeedCalculator>().To<ScaleToSpeedCalculator>().WithId(SpeedCalculatorType::ScaleToSpeed).AsTransient();
    container.Bind<SnakeSpeedCalculator>().To<NearbyEnemySpeedCalculator>().WithId(SpeedCalculatorType::NearbyEnemy).AsTransient();
    container.Bind<SnakeSpeedCalculator>().To<BoosterSpeedCalculator>().WithId(SpeedCalculatorType::Booster).AsTransient();
    BindBoosters(container);
}

void LobbySnakeInstaller::InstallSpecificDependencies(engine::DiContainer& container) {
    const AIMovingParameters* parameters = &aiMovingParameters;
    // The same LocalPlayer id leads to AI steering here, so code that asks for the player's
    // direction works in the lobby without a stick.
    container.Bind<IGetMovingDirection>()
        .To<AIMovingDirection>()
        .FromMethod([parameters](engine::DiContainer&) { return new AIMovingDirection(parameters); })
        .WithId(PlayerType::LocalPlayer)
        .AsTransient();
    // Lets classes that depend on IFoodSpawner be resolved in the lobby.
    container.Bind<IFoodSpawner>().To<DummyFoodSpawner>().AsSingle();
}

} // namespace game
