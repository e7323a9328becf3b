/*
 * Loads an installer asset that refers to four toolkit extension assets and binds them, together
 * with a subscription reporter, into a dependency-injection container. RegisterWtkExtensions makes
 * the asset types known to the registry, and AddWtkExtensionsToProjectContext loads the installer
 * and hangs it on the project context's object. Registration has to come first, as the load asks
 * the registry for one of the types registered here.
 */
#include "game/Components/WTKExtensions/WtkExtensionsInstaller.h"

#include "game/Components/AudioComponent/Core/AssetLifetime.h"
#include "game/Components/AudioComponent/Core/BaseAudioComponentInstaller.h"
#include "game/Components/Rewards/IRewardHandler.h"
#include "game/Components/WTKExtensions/BrightListener.h"
#include "game/Components/WTKExtensions/DisableAdsController.h"
#include "game/Components/WTKExtensions/LessAdsController.h"
#include "game/Components/WTKExtensions/SubscriptionListener.h"
#include "game/Components/WTKExtensions/WexoToolkitReporter.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <string>

namespace game::Components::WTKExtensions {

void WtkExtensionsInstaller::Deserialize(const engine::AssetReader& reader) {
    // The keys below are the field names in the asset data, so renaming one here means changing
    // the assets as well.
    engine::Asset::Deserialize(reader);
    reader.ReadRef("brightListener", brightListener);
    reader.ReadRef("lessAdsController", lessAdsController);
    reader.ReadRef("disableAdsController", disableAdsController);
    reader.ReadRef("subscriptionListener", subscriptionListener);
}

void WtkExtensionsInstaller::InstallBindings(engine::DiContainer& container) {
    // Each reference is tested on its own, so an absent extension does not keep the others from
    // being bound. With only lessAdsController null, one error is logged and three assets plus the
    // reporter are still bound.
    if (brightListener) AssetLifetime<BrightListener>::Bind<>(container, brightListener);
    else engine::Log::Error("[WtkExtensionsInstaller] No bright listener to bind");
    if (lessAdsController) AssetLifetime<LessAdsController>::Bind<>(container, lessAdsController);
    else engine::Log::Error("[WtkExtensionsInstaller] No less-ads controller to bind");
    if (disableAdsController) AssetLifetime<DisableAdsController>::Bind<>(container, disableAdsController);
    else engine::Log::Error("[WtkExtensionsInstaller] No disable-ads controller to bind");
    if (subscriptionListener) AssetLifetime<SubscriptionListener>::Bind<>(container, subscriptionListener);
    else engine::Log::Error("[WtkExtensionsInstaller] No subscription listener to bind");
    // The reporter needs none of the asset references, so it is bound even when all four are null.
    // Both interfaces resolve to the same single instance.
    container.BindInterfacesAndSelfTo<WexoToolkitReporter, ISubscriptionBuyButtonReporter, ISubscriptionOfferReporter>().AsSingle();
}

void RegisterWtkExtensions() {
    using engine::AssetRegistry;
    AssetRegistry::RegisterType<BrightListener>("BrightListener");
    AssetRegistry::RegisterType<SubscriptionListener>("SubscriptionListener");
    AssetRegistry::RegisterType<DisableAdsController>("DisableAdsController");
    AssetRegistry::RegisterType<LessAdsController>("LessAdsController");
    AssetRegistry::RegisterType<WtkExtensionsInstaller>("WtkExtensionsInstaller");
}

void AddWtkExtensionsToProjectContext(engine::GameObject* projectContext) {
    const std::string path(WtkExtensionsInstaller::DEFAULT_PATH);
    auto* installer = engine::AssetRegistry::Load<WtkExtensionsInstaller>(path);
    // A failed load is logged but not fatal: the object then gets no host component.
    if (!installer) {
        engine::Log::Error("[WtkExtensionsInstaller] No toolkit extensions installer at {}: subscriptions grant nothing", path);
        return;
    }
    // projectContext is used without a test, so the caller must pass a live object.
    projectContext->AddComponent<AudioInstallerHost>()->installer = installer;
}

} // namespace game::Components::WTKExtensions
