/*
 * Fills the container with what ObjectModifier needs to turn a list of configs into working
 * processors. The modifier asks the bound factory for a processor by kind, and the factory is
 * given the container itself as its constructor argument. The ids given to the processor bindings
 * are the same enum values that configs report through Type().
 */
#include "game/Components/Utils/UtilsInstaller.h"

#include "game/Components/AbstractFactory/Implementations/ContainerAbstractFactory.h"
#include "game/Components/Selector/Core/ScrollItemModifier.h"
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/AlphaProcessor.h"
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/AnchoredPositionProcessor.h"
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/RotationProcessor.h"
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/SizeProcessor.h"

#include "engine/di/DiContainer.h"

namespace game {

void UtilsInstaller::InstallBindings(engine::DiContainer& container) {
    container.Bind<ScrollItemProcessorFactory>()
        .To<ContainerAbstractFactory<ScrollItemBaseProcessor, ScrollItemProcessorType>>()
        .FromConstructor<engine::DiContainer*>()
        .AsSingle();
    // Transient because a modifier holds its own processor list and configs; sharing one would mix
    // the effects of two components.
    container.Bind<ScrollItemObjectModifier>().To<ScrollItemModifier>().AsTransient();
    // All four bindings share one base type, so the id alone tells them apart. A new kind needs
    // its own line here, otherwise configs of that kind get no processor.
    container.Bind<ScrollItemBaseProcessor>().To<AlphaProcessor>().WithId(ScrollItemProcessorType::Alpha).AsTransient();
    container.Bind<ScrollItemBaseProcessor>().To<AnchoredPositionProcessor>().WithId(ScrollItemProcessorType::AnchoredPosition).AsTransient();
    container.Bind<ScrollItemBaseProcessor>().To<SizeProcessor>().WithId(ScrollItemProcessorType::Size).AsTransient();
    container.Bind<ScrollItemBaseProcessor>().To<RotationProcessor>().WithId(ScrollItemProcessorType::Rotation).AsTransient();
}

} // namespace game
