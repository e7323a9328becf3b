#include "game/WexoToolKit/Initialization/AdsLimiterSetupStep.h"

#include "game/WexoToolKit/Runtime/Core/Ads/AdsLimiterProvider.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"

#include "engine/async/NextFrame.h"

namespace game {

engine::Task<bool> AdsLimiterSetupStep::Execute() {
    WexoToolKitContext& context = *_context;
    context.AdoptLimiter(AdsLimiterProvider::DefaultLimiter());
    while (!context.PurchaseManager->IsInitFinished()) co_await engine::NextFrame();
    class AdsLimiter* limiter = context.AdoptLimiter(AdsLimiterProvider::GetLimiterDependOnActiveSubscription(context.subscriptionManager.get()));
    context.adManager->SetAdsLimiter(limiter);
    co_return true;
}

} // namespace game
