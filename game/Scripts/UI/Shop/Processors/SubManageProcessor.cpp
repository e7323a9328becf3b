#include "game/Scripts/UI/Shop/Processors/SubManageProcessor.h"

#include "game/Scripts/Core/Shop/ItemData.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/ISubscription.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/log/Log.h"

namespace game {

void SubManageProcessor::Process(ItemData& item, std::function<void()> onComplete) {
    SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    ISubscription* offer = subscriptions ? subscriptions->Implementation() : nullptr;
    if (!offer) {
        engine::Log::Warning("[SubManageProcessor] No subscription offer to show for {0}", item.GetPurchaseRuleParams().productId);
        if (onComplete) onComplete();
        return;
    }
    offer->ShowSubscription(std::move(onComplete), nullptr, item.GetPurchaseRuleParams().productId);
}

} // namespace game
