#include "game/WexoToolKit/Initialization/SubscriptionSetupStep.h"

#include "game/WexoToolKit/Runtime/Core/ImplementationsFactory.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"

#include "engine/async/NextFrame.h"

namespace game {

engine::Task<bool> SubscriptionSetupStep::Execute() {
    WexoToolKitContext& context = *_context;
    co_await context._remoteSubInit->InitializeAsync();
    co_await context._remoteSubInit->DownloadAsync();
    while (!context.PurchaseManager->IsInitFinished()) co_await engine::NextFrame();
    context.adManager->ShowBanner();
    if (context.PurchaseManager->IsReady()) {
        context.analyticsManager->SendConfigVersionEvent();
        MonetisationManager* consent = context.MonetizationManager.get();
        std::function<void()> gameAction = context._onFirstSubscriptionClosed;
        context._onFirstSubscriptionClosed = [gameAction, consent] {
            if (gameAction) gameAction();
            consent->TryAutoShowConsent();
        };
        context.subscriptionManager->SetImplementation(ImplementationsFactory::CreateSubscriptionImplementation());
        context.subscriptionManager->FirstSubscription(context._onFirstSubscriptionClosed);
    } else if (context._onFirstSubscriptionClosed) {
        context._onFirstSubscriptionClosed();
    }
    co_return true;
}

} // namespace game
