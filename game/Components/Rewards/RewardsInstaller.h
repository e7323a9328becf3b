#pragma once

#include "engine/assets/Asset.h"
#include "engine/di/Installer.h"

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class RewardHandler;
class ShopData;

// Binds the reward factory, the reward handler (as IRewardHandler; injected when the container
// starts, disposed with it) and one processor each for currency and skin rewards. Fields:
// "rewardHandler", "shopData".
class RewardsInstaller : public engine::Asset, public engine::Installer {
public:
    static constexpr std::string_view DEFAULT_PATH = "Components/Rewards/RewardsInstaller";

    RewardHandler* rewardHandler = nullptr;
    ShopData* shopData = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
    void InstallBindings(engine::DiContainer& container) override;
};

// Registers the reward asset types.
void RegisterRewards();
// Puts the shipped rewards installer on the project context's object.
void AddRewardsToProjectContext(engine::GameObject* projectContext);

} // namespace game
