/*
 * Connects the battle pass to the container and to the project context. The base installer binds
 * the pass asset, and the game's installer adds the claimer that PassComponent receives on
 * injection. AddBattlePassToProjectContext loads that installer and hands it to a host component.
 * RegisterBattlePass supplies the type names under which these assets are known.
 */
#include "game/Components/BattlePass/PassInstaller.h"

#include "game/Components/AudioComponent/Core/AssetLifetime.h"
#include "game/Components/AudioComponent/Core/BaseAudioComponentInstaller.h"
#include "game/Components/BattlePass/BattlePassRewardClaimer.h"
#include "game/Components/BattlePass/ClaimPassRewardEvent.h"
#include "game/Components/BattlePass/PassComponent.h"
#include "game/Components/BattlePass/PassTrackConfig.h"
#include "game/Components/BattlePass/RewardConfig.h"
#include "game/Components/BattlePass/TierRewardsConfig.h"
#include "game/Components/BattlePass/TiersCollection.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <string>

namespace game {

void PassInstaller::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("passComponent", passComponent);
}

void PassInstaller::BindComponents(engine::DiContainer& container) {
    // The asset itself is bound, not a copy, so code that refers to the asset directly and code
    // that resolves IPassComponent share one state.
    if (passComponent) AssetLifetime<PassComponent>::Bind<IPassComponent>(container, passComponent);
    else engine::Log::Error("[PassInstaller] No pass component to bind");
}

void CoilfrayBattlePassInstaller::BindComponents(engine::DiContainer& container) {
    PassInstaller::BindComponents(container);
    // PassComponent takes the claimer as optional, but refuses every claim without one. The reward
    // handler is looked up inside the factory, so the lookup happens when the claimer is made, not
    // during this call.
    container.Bind<IRewardClaimer>()
        .To<BattlePassRewardClaimer>()
        .FromMethod([](engine::DiContainer& from) { return new BattlePassRewardClaimer(from.TryResolve<IRewardHandler>()); })
        .AsSingle();
}

void RegisterBattlePass() {
    using engine::AssetRegistry;
    AssetRegistry::RegisterType<TiersCollection>("TiersCollection");
    AssetRegistry::RegisterType<PassTrackConfig>("PassTrackConfig");
    AssetRegistry::RegisterType<CoilfrayPassTrack>("CoilfrayPassTrack");
    AssetRegistry::RegisterType<TierRewardsConfig>("TierRewardsConfig");
    AssetRegistry::RegisterType<CoilfrayTierRewards>("CoilfrayTierRewards");
    AssetRegistry::RegisterType<RewardConfig>("RewardConfig");
    AssetRegistry::RegisterType<ClaimPassRewardEvent>("ClaimPassRewardEvent");
    AssetRegistry::RegisterType<PassComponent>("PassComponent");
    AssetRegistry::RegisterType<CoilfrayBattlePassInstaller>("CoilfrayBattlePassInstaller");
}

void AddBattlePassToProjectContext(engine::GameObject* projectContext) {
    const std::string path(CoilfrayBattlePassInstaller::DEFAULT_PATH);
    auto* installer = engine::AssetRegistry::Load<CoilfrayBattlePassInstaller>(path);
    // A failed load is logged and adds no component, so the project context carries on without a
    // pass.
    if (!installer) {
        engine::Log::Error("[PassInstaller] No battle-pass installer at {}: the pass is not bound", path);
        return;
    }
    // The host type comes from the audio code, but its installer field accepts this installer too,
    // so the pass needs no host of its own.
    projectContext->AddComponent<AudioInstallerHost>()->installer = installer;
}

} // namespace game
