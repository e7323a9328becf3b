#pragma once

#include "game/Components/WTKExtensions/SubscriptionReward.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SubscriptionBoughtEventArgs.h"

#include "engine/assets/Asset.h"
#include "engine/di/IDisposable.h"
#include "engine/signals/Signal.h"

#include <string>
#include <vector>

namespace game {
class IRewardHandler;
class SubscriptionsManager;
} // namespace game

namespace game::Components::WTKExtensions {

// Grants the configured rewards of a subscription on every successful purchase of it in this run
// (renewals after a lapse included; restored subscriptions grant nothing). It starts listening once
// the toolkit has initialised.
class SubscriptionListener : public engine::Asset, public engine::IDisposable {
public:
    std::vector<SubscriptionReward> subscriptionRewards;

    void Construct(IRewardHandler* rewardHandler);
    void OnSubscriptionBought(const SubscriptionBoughtEventArgs& args);
    // The first reward configured for the toolkit id, or null.
    const SubscriptionReward* GetSubscriptionReward(const std::string& id) const;
    void Dispose() override;

    void Deserialize(const engine::AssetReader& reader) override;

private:
    void SubscribeToBought();

    IRewardHandler* _rewardHandler = nullptr;
    engine::SubscriptionToken _initializedToken = 0;
    engine::SubscriptionToken _boughtToken = 0;
    SubscriptionsManager* _subscriptions = nullptr;
};

} // namespace game::Components::WTKExtensions
