/*
 * Swaps the placeholders inside the managers for real implementations, starts purchases with the
 * handler made by the creation step, and then suspends the chain until the remote configuration
 * has updated or the timeout passes. The remote configuration is started early and not awaited, so
 * its work can overlap the rest of the set-up. A timeout is only logged, and the step still
 * reports success.
 */
#include "game/WexoToolKit/Initialization/ManagersSetupStep.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/AnalyticsImplementationFactory.h"
#include "game/WexoToolKit/Runtime/Core/ApplicationStatus.h"
#include "game/WexoToolKit/Runtime/Core/Consent/ConsentInit.h"
#include "game/WexoToolKit/Runtime/Core/ImplementationsFactory.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"
#include "game/WexoToolKit/Runtime/Data/AnalyticsSettings.h"

#include "engine/async/WaitUntil.h"
#include "engine/log/Log.h"

namespace game {

engine::Task<bool> ManagersSetupStep::Execute() {
    WexoToolKitContext& context = *_context;
    std::shared_ptr<IInterstial> interstitial = ImplementationsFactory::CreateInterstitialImplementation();
    // The rewarded and banner factories take the interstitial as input, so it has to be created
    // first.
    std::shared_ptr<IRewardedAd> rewarded = ImplementationsFactory::CreateRewardedImplementation(interstitial);
    std::shared_ptr<IBannerAd> banner = ImplementationsFactory::CreateBannerImplementation(interstitial);
    std::unique_ptr<IRateUs> rateUs = ImplementationsFactory::CreateRateUsImplementation();

    context.remoteConfigManager->SetImplementationAndInitAsync(ImplementationsFactory::CreateRemoteConfigImplementation()).Forget();

    // Stays null when the list holds no ConsentInit, and the consent factory is then called with
    // null.
    ConsentInit* consentInit = nullptr;
    for (const auto& sdk : context._sdksToInit) {
        if ((consentInit = dynamic_cast<ConsentInit*>(sdk.get()))) break;
    }
    context.MonetizationManager->SetImplementation(ImplementationsFactory::CreateConsentImplementation(consentInit));
    context.analyticsManager->SetTrackers(AnalyticsImplementationFactory::CreateTrackersList(AnalyticsSettings::Instance()));
    context.NativeRateUs->SetImplementation(std::move(rateUs));
    context.adManager->SetImplementation(interstitial, rewarded, banner);

    // The callback copies this pointer because it can run after this coroutine has ended. The real
    // consent implementation is installed above, before purchases start, so a failure does not
    // reach the placeholder.
    MonetisationManager* consent = context.MonetizationManager.get();
    context.PurchaseManager->Initilize(context._storeHandler, [consent](bool started) {
        // After a successful start, consent is left to SubscriptionSetupStep, which ties it to the
        // closing of the first offer.
        if (started) return;
        WexoGamesLoger::DebugError("[WexoToolKit init] PurchaseManager initialization failed");
        if (ApplicationStatus::IsInternetReachable()) consent->TryAutoShowConsent();
    });

    if (!co_await engine::WaitUntil([&context] { return context.remoteConfigManager->IsConfigUpdated(); }, WAIT_TIMEOUT_MS)) {
        engine::Log::Warning("[ManagersSetupStep] The remote configuration did not finish starting in time; going on without it");
    } else {
        WexoGamesLoger::DebugLog("[WexoToolKit init] RemoteConfigManager ConfigUpdated");
    }
    co_return true;
}

} // namespace game
