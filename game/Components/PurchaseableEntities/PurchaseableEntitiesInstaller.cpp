/*
 * Wires each supported purchase rule to the processor that carries it out. Installation settles on
 * a settings asset, takes from it the two objects that currency processors need, binds the factory
 * and the processors, and then lets the product initializer draw processors from the same
 * container. That last step resolves the factory at once, so it has to stay after the bindings.
 * Registering the asset types is a separate entry point.
 */
#include "game/Components/PurchaseableEntities/PurchaseableEntitiesInstaller.h"

#include "game/Components/AbstractFactory/Implementations/ContainerAbstractFactory.h"
#include "game/Components/IapShop/FocusWhenOpenVariable.h"
#include "game/Components/PurchaseableEntities/EquippablePurchaseable.h"
#include "game/Components/PurchaseableEntities/IPurchaseProcessor.h"
#include "game/Components/PurchaseableEntities/Processors/CurrencyPurchaseProcessor.h"
#include "game/Components/PurchaseableEntities/Processors/NoRulePurchaseProcessor.h"
#include "game/Components/PurchaseableEntities/Processors/NonConsumablePurchaseProcessor.h"
#include "game/Components/PurchaseableEntities/Processors/RewardedAdPurchaseProcessor.h"
#include "game/Components/PurchaseableEntities/Processors/SubscriptionPurchaseProcessor.h"
#include "game/Components/PurchaseableEntities/PurchaseableProductsInitializer.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"

#include <string>

namespace game {

void PurchaseableEntitiesSettings::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("iapShopPopupOpenEvent", iapShopPopupOpenEvent);
    reader.ReadRef("focusWhenOpenVariable", focusWhenOpenVariable);
    reader.ReadRef("purchaseableProductsInitializer", purchaseableProductsInitializer);
}

void PurchaseableEntitiesInstaller::InstallBindings(engine::DiContainer& container) {
    const std::string defaultPath(PurchaseableEntitiesSettings::DEFAULT_PATH);
    // A settings asset assigned beforehand wins; the default path is tried only while the pointer
    // is null. Asking Exists first lets a project without that asset install with null settings
    // instead of requesting a load that cannot succeed.
    if (!settings && engine::AssetRegistry::Exists(defaultPath)) settings = engine::AssetRegistry::Load<PurchaseableEntitiesSettings>(defaultPath);
    engine::VoidEvent* openEvent = settings ? settings->iapShopPopupOpenEvent : nullptr;
    FocusWhenOpenVariable* focus = settings ? settings->focusWhenOpenVariable : nullptr;

    using Factory = IAbstractFactory<IPurchaseProcessor, PurchaseRuleType>;
    using ContainerFactory = ContainerAbstractFactory<IPurchaseProcessor, PurchaseRuleType>;
    container.Bind<Factory>().To<ContainerFactory>().FromConstructor<engine::DiContainer*>().AsSingle();
    // The lambda captures both pointers by value because it runs on later requests, when these
    // locals are gone. Either may be null, and the processor is then constructed with null in that
    // place. The rule type serves as the binding's id, so it must match the value a product
    // carries in its rule parameters.
    container.Bind<IPurchaseProcessor>()
        .To<CurrencyPurchaseProcessor>()
        .FromMethod([openEvent, focus](engine::DiContainer&) { return new CurrencyPurchaseProcessor(openEvent, focus); })
        .WithId(PurchaseRuleType::Currency)
        .AsTransient();
    container.Bind<IPurchaseProcessor>().To<RewardedAdPurchaseProcessor>().WithId(PurchaseRuleType::RewardedAd).AsTransient();
    container.Bind<IPurchaseProcessor>().To<SubscriptionPurchaseProcessor>().WithId(PurchaseRuleType::Subscription).AsTransient();
    container.Bind<IPurchaseProcessor>().To<NoRulePurchaseProcessor>().WithId(PurchaseRuleType::NoRule).AsTransient();
    container.Bind<IPurchaseProcessor>().To<NonConsumablePurchaseProcessor>().WithId(PurchaseRuleType::NonConsumable).AsTransient();

    // Without settings or an initializer the bindings above still stand; only the handing of
    // processors to listed products is skipped.
    if (settings && settings->purchaseableProductsInitializer) settings->purchaseableProductsInitializer->Initialize(container);
}

void RegisterPurchaseableEntities() {
    using engine::AssetRegistry;
    AssetRegistry::RegisterType<EquippablePurchaseable>("EquippablePurchaseable");
    AssetRegistry::RegisterType<PurchaseableProductsInitializer>("PurchaseableProductsInitializer");
    AssetRegistry::RegisterType<PurchaseableEntitiesSettings>("PurchaseableEntitiesSettings");
    AssetRegistry::RegisterType<FocusWhenOpenVariable>("FocusWhenOpenVariable");
}

} // namespace game
