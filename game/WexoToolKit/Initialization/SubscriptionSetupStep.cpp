/*
 * Runs the subscription start-up in sequence: remote offer data, the wait for the store, the
 * banner, then the first offer or the game's own continuation.
 */
#include "game/WexoToolKit/Initialization/SubscriptionSetupStep.h"

#include "game/WexoToolKit/Runtime/Core/ImplementationsFactory.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"

#include "engine/async/WaitUntil.h"
#include "engine/log/Log.h"

namespace game {

engine::Task<bool> SubscriptionSetupStep::Execute() {
    WexoToolKitContext& context = *_context;
    co_await context._remoteSubInit->InitializeAsync();
    co_await context._remoteSubInit->DownloadAsync();
    if (!co_await engine::WaitUntil([&context] { return context.PurchaseManager->IsInitFinished(); }, WAIT_TIMEOUT_MS)) {
        engine::Log::Warning("[SubscriptionSetupStep] The store did not finish starting in time; going on without it");
    }
    // Comes before the offer, whose shown event can hide the banner; shown afterwards, the banner
    // could reappear over it.
    context.adManager->ShowBanner();
    if (context.PurchaseManager->IsReady()) {
        context.analyticsManager->SendConfigVersionEvent();
        MonetisationManager* consent = context.MonetizationManager.get();
        // Copied before the member is overwritten: a lambda that read the member itself would end
        // up calling itself without end.
        std::function<void()> gameAction = context._onFirstSubscriptionClosed;
        context._onFirstSubscriptionClosed = [gameAction, consent] {
            if (gameAction) gameAction();
            consent->TryAutoShowConsent();
        };
        context.subscriptionManager->SetImplementation(ImplementationsFactory::CreateSubscriptionImplementation());
        context.subscriptionManager->FirstSubscription(context._onFirstSubscriptionClosed);
    } else if (context._onFirstSubscriptionClosed) {
        // With no offer to close, the game's action runs directly, so the game is not left
        // waiting.
        context._onFirstSubscriptionClosed();
    }
    co_return true;
}

} // namespace game
