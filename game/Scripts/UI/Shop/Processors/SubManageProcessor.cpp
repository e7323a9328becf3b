/*
 * Delegates to the toolkit's subscription offer and passes the completion callback along, so the
 * refresh happens whatever the player chose; nothing is equipped here.
 */
#include "game/Scripts/UI/Shop/Processors/SubManageProcessor.h"

#include "game/Scripts/Core/Shop/ItemData.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/log/Log.h"

namespace game {

void SubManageProcessor::Process(ItemData& item, std::function<void()> onComplete) {
    SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    const std::string& placement = item.GetPurchaseRuleParams().productId;
    if (!subscriptions) {
        engine::Log::Warning("[SubManageProcessor] No subscription offer to show for {0}", placement);
        // Completes even without an offer, so a caller waiting for the refresh is not left
        // hanging.
        if (onComplete) onComplete();
        return;
    }
    subscriptions->ShowSubscription(placement, std::move(onComplete));
}

} // namespace game
