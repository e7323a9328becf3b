/*
 * Registers the services behind the shop's manage button with the dependency container. The
 * installer is an asset: Deserialize fills its references, and InstallBindings passes them on to
 * the processors that need them. Each processor is bound to the same interface under a button type
 * as its id, and the factory bound first uses that type as its key. AddShopInstallerToScene loads
 * the asset from its default path and hangs it on the scene context.
 */
#include "game/Scripts/UI/Shop/ShopInstaller.h"

#include "game/Components/AbstractFactory/Implementations/ContainerAbstractFactory.h"
#include "game/Components/AudioComponent/Core/BaseAudioComponentInstaller.h"
#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Components/IapShop/FocusWhenOpenVariable.h"
#include "game/Components/IapShop/IRequestPurchase.h"
#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Components/BattlePass/TiersCollection.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopupEvent.h"
#include "game/Scripts/UI/Shop/BattlePassShopAccess.h"
#include "game/Scripts/UI/Shop/IShopPassAccess.h"
#include "game/Scripts/UI/Shop/Processors/BattlePassManageProcessor.h"
#include "game/Scripts/UI/Shop/Processors/BrightManageProcessor.h"
#include "game/Scripts/UI/Shop/Processors/BuyShopManageProcessor.h"
#include "game/Scripts/UI/Shop/Processors/EquipShopManageProcessor.h"
#include "game/Scripts/UI/Shop/Processors/NonConsumableManageProcessor.h"
#include "game/Scripts/UI/Shop/Processors/SubManageProcessor.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

#include <string>

namespace game {

void ShopInstaller::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("iapShopPopupEvent", iapShopPopupEvent);
    reader.ReadRef("focusWhenOpenVariable", focusWhenOpenVariable);
    reader.ReadRef("simpleTextPopupEvent", simpleTextPopupEvent);
    reader.ReadRef("tiersCollection", tiersCollection);
    reader.ReadRef("battlePassPopupEvent", battlePassPopupEvent);
}

void ShopInstaller::InstallBindings(engine::DiContainer& container) {
    using Type = ShopManageButtonType;
    // The factory is constructed from the container itself and takes the button type as its
    // argument, the same enum that serves as the id in the bindings below.
    container.Bind<ShopManageProcessFactory>()
        .To<ContainerAbstractFactory<IShopManageProcess, ShopManageButtonType>>()
        .FromConstructor<engine::DiContainer*>()
        .AsSingle();
    // Only a binding that exists when this runs is respected, so a replacement has to be bound
    // before this installer.
    if (!container.HasBinding<IShopPassAccess>()) {
        // Copied to locals so that the factory method captures the two pointers and not the
        // installer.
        TiersCollection* tiers = tiersCollection;
        BattlePassPopupEvent* passPopup = battlePassPopupEvent;
        container.Bind<IShopPassAccess>()
            .To<BattlePassShopAccess>()
            .FromMethod([tiers, passPopup](engine::DiContainer& c) { return new BattlePassShopAccess(c.TryResolve<IPassComponent>(), tiers, passPopup); })
            .AsSingle();
    }
    container.Bind<IShopManageProcess>().To<EquipShopManageProcessor>().FromConstructor<engine::Optional<IAudioPlayer>>().WithId(Type::Equip).AsSingle();
    container.Bind<IShopManageProcess>()
        .To<BuyShopManageProcessor>()
        .FromConstructor<engine::Optional<BuyShopManageProcessor::PurchaseRuleFactory>, engine::Optional<IAudioPlayer>>()
        .WithId(Type::Buy)
        .AsSingle();
    container.Bind<IShopManageProcess>().To<SubManageProcessor>().WithId(Type::Subscription).AsSingle();
    container.Bind<IShopManageProcess>().To<BrightManageProcessor>().WithId(Type::Bright).AsSingle();
    engine::VoidEvent* iapShopPopup = iapShopPopupEvent;
    FocusWhenOpenVariable* focus = focusWhenOpenVariable;
    // Made by a method because the constructor mixes references from this asset with services that
    // are looked up when the processor is created.
    container.Bind<IShopManageProcess>()
        .To<NonConsumableManageProcessor>()
        .FromMethod([iapShopPopup, focus](engine::DiContainer& c) {
            return new NonConsumableManageProcessor(iapShopPopup, focus, c.TryResolve<IRequestPurchase>(), c.TryResolve<IAudioPlayer>());
        })
        .WithId(Type::NonConsumable)
        .AsSingle();
    engine::StringEvent* textPopup = simpleTextPopupEvent;
    container.Bind<IShopManageProcess>()
        .To<BattlePassManageProcessor>()
        .FromMethod([textPopup](engine::DiContainer& c) { return new BattlePassManageProcessor(textPopup, c.TryResolve<IShopPassAccess>()); })
        .WithId(Type::BattlePass)
        .AsSingle();
}

void AddShopInstallerToScene(engine::GameObject* sceneContext) {
    const std::string path(ShopInstaller::DEFAULT_PATH);
    auto* installer = engine::AssetRegistry::Exists(path) ? engine::AssetRegistry::Load<ShopInstaller>(path) : nullptr;
    // Without the asset the scene gets no host component, so none of the bindings above are made
    // from here; the error is logged and the scene goes on.
    if (!installer || !sceneContext) {
        engine::Log::Error("[ShopInstaller] No shop installer at {0}: the shop's manage buttons do nothing", path);
        return;
    }
    // The host component carries the installer on the scene context's object.
    sceneContext->AddComponent<AudioInstallerHost>()->installer = installer;
}

} // namespace game
