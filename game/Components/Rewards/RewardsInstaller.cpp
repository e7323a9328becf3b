/*
 * Connects the reward handler with its processors in a container and attaches that wiring to the
 * project context. AddRewardsToProjectContext loads the installer asset and puts it on a host
 * component; the installer's bindings then provide the factory, the handler and the currency and
 * skin processors. RegisterRewards names the asset types, the installer's own among them, so it
 * belongs before that load.
 */
#include "game/Components/Rewards/RewardsInstaller.h"

#include "game/Components/AbstractFactory/Implementations/ContainerAbstractFactory.h"
#include "game/Components/AudioComponent/Core/AssetLifetime.h"
#include "game/Components/AudioComponent/Core/BaseAudioComponentInstaller.h"
#include "game/Components/Rewards/AssetTakeRewardEvent.h"
#include "game/Components/Rewards/CurrencyReward.h"
#include "game/Components/Rewards/CurrencyRewardProcessor.h"
#include "game/Components/Rewards/RewardHandler.h"
#include "game/Components/Rewards/SkinReward.h"
#include "game/Components/Rewards/SkinRewardProcessor.h"
#include "game/Scripts/Core/Shop/ShopData.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <string>

namespace game {

void RewardsInstaller::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("rewardHandler", rewardHandler);
    reader.ReadRef("shopData", shopData);
}

void RewardsInstaller::InstallBindings(engine::DiContainer& container) {
    using Factory = IAbstractFactory<IRewardProcessor, RewardType>;
    container.Bind<Factory>().To<ContainerAbstractFactory<IRewardProcessor, RewardType>>().FromConstructor<engine::DiContainer*>().AsSingle().NonLazy();
    // A missing handler is logged but does not stop the installation: the factory and processors
    // are still bound.
    if (rewardHandler) AssetLifetime<RewardHandler>::Bind<IRewardHandler>(container, rewardHandler);
    else engine::Log::Error("[RewardsInstaller] No reward handler to bind");
    // One shared processor per type is enough, since the reward arrives as an argument on each
    // call.
    container.Bind<IRewardProcessor>().To<CurrencyRewardProcessor>().WithId(RewardType::Currency).AsSingle();
    // The local copy makes the lambda capture the shop pointer and not the installer, so later
    // changes to shopData have no effect on it. A null shop is accepted here; skin rewards then
    // change nothing.
    ShopData* shop = shopData;
    container.Bind<IRewardProcessor>()
        .To<SkinRewardProcessor>()
        .FromMethod([shop](engine::DiContainer&) { return new SkinRewardProcessor(shop); })
        .WithId(RewardType::Skin)
        .AsSingle();
}

void RegisterRewards() {
    using engine::AssetRegistry;
    AssetRegistry::RegisterType<CurrencyReward>("CurrencyReward");
    AssetRegistry::RegisterType<SkinReward>("SkinReward");
    // The registered name leaves out the class's "Asset" prefix, unlike the other names here,
    // which match their classes.
    AssetRegistry::RegisterType<AssetTakeRewardEvent>("TakeRewardEvent");
    AssetRegistry::RegisterType<RewardHandler>("RewardHandler");
    AssetRegistry::RegisterType<RewardsInstaller>("RewardsInstaller");
}

void AddRewardsToProjectContext(engine::GameObject* projectContext) {
    const std::string path(RewardsInstaller::DEFAULT_PATH);
    auto* installer = engine::AssetRegistry::Load<RewardsInstaller>(path);
    if (!installer) {
        engine::Log::Error("[RewardsInstaller] No rewards installer at {}: rewards are not granted", path);
        return;
    }
    // The installer is an asset and not a component, so a host component carries it. The context
    // object is used unchecked and must not be null.
    projectContext->AddComponent<AudioInstallerHost>()->installer = installer;
}

} // namespace game
