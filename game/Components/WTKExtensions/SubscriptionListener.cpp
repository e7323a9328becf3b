/*
 * Turns a subscription purchase reported by the toolkit into rewards passed to the injected reward
 * handler. Construct stores the handler and waits for Initialized; that callback joins the
 * purchase signal of the subscriptions manager, and each purchase is then looked up by id in the
 * configured list. Dispose leaves whichever of the two signals is still joined.
 */
#include "game/Components/WTKExtensions/SubscriptionListener.h"

#include "game/Components/Rewards/BaseReward.h"
#include "game/Components/Rewards/IRewardHandler.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace game::Components::WTKExtensions {

void SubscriptionReward::Deserialize(const engine::AssetReader& reader) {
    reader.Read("id", id);
    reader.Read("rewards", rewards);
    reader.Read("currencyRewards", currencyRewards);
}

void SubscriptionListener::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("subscriptionRewards", subscriptionRewards);
}

void SubscriptionListener::Construct(IRewardHandler* rewardHandler) {
    _rewardHandler = rewardHandler;
    _initializedToken = WexoToolKit::Instance().Initialized.Subscribe([this] { SubscribeToBought(); });
}

void SubscriptionListener::SubscribeToBought() {
    WexoToolKit& toolkit = WexoToolKit::Instance();
    // Leaving the signal at its first call keeps one purchase from being granted twice after a
    // second Initialized. It also means that a missing manager below is not looked for again.
    toolkit.Initialized.Unsubscribe(_initializedToken);
    _initializedToken = 0;
    _subscriptions = toolkit.subscriptionManager();
    if (!_subscriptions) return;
    _boughtToken = _subscriptions->OnSubscriptionBought.Subscribe([this](const SubscriptionBoughtEventArgs& args) { OnSubscriptionBought(args); });
}

// The result points into subscriptionRewards, so it is valid only while that list is unchanged.
// When two entries share an id, the later one is never reached.
const SubscriptionReward* SubscriptionListener::GetSubscriptionReward(const std::string& id) const {
    auto it = std::find_if(subscriptionRewards.begin(), subscriptionRewards.end(), [&](const SubscriptionReward& reward) { return reward.id == id; });
    return it == subscriptionRewards.end() ? nullptr : &*it;
}

void SubscriptionListener::OnSubscriptionBought(const SubscriptionBoughtEventArgs& args) {
    const SubscriptionReward* reward = GetSubscriptionReward(args.Id);
    // Checked before the handler, so an id without a configured reward is logged even when no
    // handler was injected.
    if (!reward) {
        engine::Log::Error("Subscription reward not found for id: {}", args.Id);
        return;
    }
    if (!_rewardHandler) return;
    // Empty slots and rewards without data are passed over and do not stop the rest: with rewards
    // {A, null, B} and one currency entry, the handler receives A, B, then the currency.
    for (BaseReward* each : reward->rewards) {
        if (!each) continue;
        // The local shared_ptr keeps the data alive during TakeReward, which receives only a raw
        // pointer.
        const std::shared_ptr<BaseRewardData> data = each->GetRewardData();
        if (data) _rewardHandler->TakeReward(data.get());
    }
    for (const CurrencyRewardData& currency : reward->currencyRewards) _rewardHandler->TakeReward(&currency);
}

void SubscriptionListener::Dispose() {
    WexoToolKit& toolkit = WexoToolKit::Instance();
    if (_initializedToken) toolkit.Initialized.Unsubscribe(_initializedToken);
    _initializedToken = 0;
    // The manager of the start this listener joined; a later start has made a new one.
    if (_boughtToken && _subscriptions && toolkit.subscriptionManager() == _subscriptions) _subscriptions->OnSubscriptionBought.Unsubscribe(_boughtToken);
    _boughtToken = 0;
    _subscriptions = nullptr;
}

} // namespace game::Components::WTKExtensions
