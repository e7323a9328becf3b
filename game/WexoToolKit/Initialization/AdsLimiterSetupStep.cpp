/*
 * Puts a default ad limiter in place, waits for the store to start, then swaps in one chosen by
 * the active subscriptions and gives it to the ad manager.
 */
#include "game/WexoToolKit/Initialization/AdsLimiterSetupStep.h"

#include "game/WexoToolKit/Runtime/Core/Ads/AdsLimiterProvider.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"

#include "engine/async/WaitUntil.h"
#include "engine/log/Log.h"

namespace game {

engine::Task<bool> AdsLimiterSetupStep::Execute() {
    WexoToolKitContext& context = *_context;
    context.AdoptLimiter(AdsLimiterProvider::DefaultLimiter());
    // False means the 30000 ms ran out; the choice below then uses whatever the subscription
    // manager knows by that time.
    if (!co_await engine::WaitUntil([&context] { return context.PurchaseManager->IsInitFinished(); }, WAIT_TIMEOUT_MS)) {
        engine::Log::Warning("[AdsLimiterSetupStep] The store did not finish starting in time; going on without it");
    }
    class AdsLimiter* limiter = context.AdoptLimiter(AdsLimiterProvider::GetLimiterDependOnActiveSubscription(context.subscriptionManager.get()));
    context.adManager->SetAdsLimiter(limiter);
    co_return true;
}

} // namespace game
