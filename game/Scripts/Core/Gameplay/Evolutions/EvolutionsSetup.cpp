/*
 * Gathers the setup of the snake evolutions in two entry points: one registers asset types, the
 * other fills a container with factories, pipeline steps and evolutions. Bindings that share an
 * interface are told apart by an enum value used as their id, so a kind leads to its class. The
 * drone and the assistant add their own entries through their own setup functions.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionsSetup.h"

#include "game/Components/AbstractFactory/Implementations/ContainerAbstractFactory.h"
#include "game/Components/Utils/ValuesCombiner/BaseCalculator.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/DroneCalculators.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantSetup.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/DroneSetup.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionCalculatorTypes.h"
#include "game/Scripts/Core/Gameplay/Evolutions/LegsSnakeEvolution.h"
#include "game/Scripts/Core/Gameplay/Evolutions/LegsSnakeEvolutionConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionsConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionType.h"
#include "game/Scripts/Core/Gameplay/Evolutions/TwoHeadsEvolution.h"
#include "game/Scripts/Core/Gameplay/Evolutions/TwoHeadsEvolutionConfig.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

namespace {

// A step factory of one pipeline, bound once per scene.
template <typename TValue, typename TEnum>
void BindStepFactory(engine::DiContainer& container) {
    using Step = BaseCalculator<TValue, TEnum>;
    // The factory is given the container itself. AsSingle keeps one factory per container, while
    // the steps are bound separately as transient. The "template" keywords are required because
    // the type of the Bind expression depends on the template parameters.
    container.Bind<IAbstractFactory<Step, TEnum>>().template To<ContainerAbstractFactory<Step, TEnum>>().template FromConstructor<engine::DiContainer*>().AsSingle();
}

} // namespace

void RegisterEvolutions() {
    // The string is the name assets give as their "$type", so changing one here means changing the
    // assets that use it.
    engine::AssetRegistry::RegisterType<TwoHeadsEvolutionConfig>("TwoHeadsEvolutionConfig");
    engine::AssetRegistry::RegisterType<LegsSnakeEvolutionConfig>("LegsSnakeEvolutionConfig");
    engine::AssetRegistry::RegisterType<SnakeEvolutionsConfig>("SnakeEvolutionsConfig");
    engine::AssetRegistry::RegisterType<FloatingDroneCalculatorConfig>("FloatingDroneCalculatorConfig");
    engine::AssetRegistry::RegisterType<FollowingDroneCalculatorConfig>("FollowingDroneCalculatorConfig");
    engine::AssetRegistry::RegisterType<TargetOffsettingDroneCalculatorConfig>("TargetOffsettingDroneCalculatorConfig");
    engine::AssetRegistry::RegisterType<LookAtTargetCalculatorConfig>("LookAtTargetCalculatorConfig");
    RegisterDrone();
    RegisterAssistant();
}

void BindSnakeEvolutions(engine::DiContainer& container) {
    container.Bind<IAbstractFactory<SnakeEvolution, SnakeEvolutionType>>()
        .To<ContainerAbstractFactory<SnakeEvolution, SnakeEvolutionType>>()
        .FromConstructor<engine::DiContainer*>()
        .AsSingle();
    BindStepFactory<engine::Vector3, AttackDroneMovementType>(container);
    BindStepFactory<engine::Quaternion, AttackDroneRotationType>(container);
    // The drone's position steps also work on Vector3; the differing enum type keeps the two
    // factories as separate bindings.
    BindStepFactory<engine::Vector3, AssistantMovementType>(container);
    using DroneStep = BaseCalculator<engine::Vector3, AttackDroneMovementType>;
    // Transient steps mean that each request gets a new object, so two drones do not share one.
    container.Bind<DroneStep>().To<FollowingMovementCalculator>().WithId(AttackDroneMovementType::Following).AsTransient();
    container.Bind<DroneStep>().To<FloatingMovementCalculator>().WithId(AttackDroneMovementType::Floating).AsTransient();
    container.Bind<DroneStep>().To<TargetOffsettingMovementCalculator>().WithId(AttackDroneMovementType::TargetOffsetting).AsTransient();
    // Bound under the base type because SnakeDroneMovement::Construct asks for that and casts it
    // down. Binding another combiner class here would make Construct throw.
    container.Bind<ValuesCombiner<engine::Vector3, AttackDroneMovementType>>().To<SnakeDronePositionCombiner>().AsTransient();
    using TurretStep = BaseCalculator<engine::Quaternion, AttackDroneRotationType>;
    container.Bind<TurretStep>().To<LookAtTargetCalculator>().WithId(AttackDroneRotationType::LookAtTarget).AsTransient();
    container.Bind<ValuesCombiner<engine::Quaternion, AttackDroneRotationType>>().To<SnakeDroneRotationCombiner>().AsTransient();
    // The id is what separates this from the other SnakeEvolution bindings.
    container.Bind<SnakeEvolution>().To<TwoHeadsEvolution>().WithId(SnakeEvolutionType::TwoHeads).AsTransient();
    container.Bind<SnakeEvolution>().To<LegsSnakeEvolution>().WithId(SnakeEvolutionType::Legs).AsTransient();
    // Skips its binding if the container already has one for AttackingDrone; the two bindings
    // above make no such check.
    BindDrone(container);
    BindAssistant(container);
}

} // namespace game
