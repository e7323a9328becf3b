#include "game/Components/PurchaseableEntities/PurchaseableEntitiesInstaller.h"

#include "game/Components/AbstractFactory/Implementations/ContainerAbstractFactory.h"
#include "game/Components/PurchaseableEntities/IPurchaseProcessor.h"

namespace game {

void PurchaseableEntitiesInstaller::InstallBindings(engine::DiContainer& container) {
    using Factory = IAbstractFactory<IPurchaseProcessor, PurchaseRuleType>;
    using ContainerFactory = ContainerAbstractFactory<IPurchaseProcessor, PurchaseRuleType>;
    container.Bind<Factory>().To<ContainerFactory>().FromConstructor<engine::DiContainer*>().AsSingle();
}

} // namespace game
