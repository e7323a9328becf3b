#include "game/Components/WTKExtensions/WtkExtensionsInstaller.h"

#include "game/Components/AudioComponent/Core/AssetLifetime.h"
#include "game/Components/AudioComponent/Core/BaseAudioComponentInstaller.h"
#include "game/Components/WTKExtensions/BrightListener.h"
#include "game/Components/Rewards/IRewardHandler.h"
#include "game/Components/WTKExtensions/SubscriptionListener.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <string>

namespace game::Components::WTKExtensions {

void WtkExtensionsInstaller::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("brightListener", brightListener);
    reader.ReadRef("subscriptionListener", subscriptionListener);
}

void WtkExtensionsInstaller::InstallBindings(engine::DiContainer& container) {
    if (brightListener) AssetLifetime<BrightListener>::Bind<>(container, brightListener);
    else engine::Log::Error("[WtkExtensionsInstaller] No bright listener to bind");
    if (subscriptionListener) AssetLifetime<SubscriptionListener>::Bind<>(container, subscriptionListener);
    else engine::Log::Error("[WtkExtensionsInstaller] No subscription listener to bind");
}

void RegisterWtkExtensions() {
    using engine::AssetRegistry;
    AssetRegistry::RegisterType<BrightListener>("BrightListener");
    AssetRegistry::RegisterType<SubscriptionListener>("SubscriptionListener");
    AssetRegistry::RegisterType<WtkExtensionsInstaller>("WtkExtensionsInstaller");
}

void AddWtkExtensionsToProjectContext(engine::GameObject* projectContext) {
    const std::string path(WtkExtensionsInstaller::DEFAULT_PATH);
    auto* installer = engine::AssetRegistry::Load<WtkExtensionsInstaller>(path);
    if (!installer) {
        engine::Log::Error("[WtkExtensionsInstaller] No toolkit extensions installer at {}: subscriptions grant nothing", path);
        return;
    }
    projectContext->AddComponent<AudioInstallerHost>()->installer = installer;
}

} // namespace game::Components::WTKExtensions
