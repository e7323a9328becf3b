/*
 * Builds the toolkit's managers on offline placeholders, stores them in the shared context, and
 * prepares the store handler that the setup step later gives to the purchase manager. Managers
 * refer to one another through borrowed raw pointers while the context keeps the ownership, so
 * creation runs from the objects that are needed to those that need them. Later steps swap
 * implementations inside these managers instead of replacing the managers, which keeps the
 * borrowed pointers valid. The step throws if it cannot end with a usable store handler.
 */
#include "game/WexoToolKit/Initialization/ManagersCreationStep.h"

#include "game/WexoToolKit/Runtime/Core/Ads/NoInternetAds.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/NoInternetTracker.h"
#include "game/WexoToolKit/Runtime/Core/Consent/ConsentImplementations.h"
#include "game/WexoToolKit/Runtime/Core/DebugConsoleHandler.h"
#include "game/WexoToolKit/Runtime/Core/ImplementationsFactory.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/NoInternetPurchases.h"
#include "game/WexoToolKit/Runtime/Core/RateUs/RateUsImplementations.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/DummyRemoteConfig.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/DummyValue.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SubscriptionImplementations.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"

#include <stdexcept>

namespace game {

engine::Task<bool> ManagersCreationStep::Execute() {
    WexoToolKitContext& context = *_context;
    // Borrowed from the context and handed to several managers below, so the statistics object has
    // to outlive them.
    class GameStatistic* statistic = context.GameStatistic.get();
    // Each constructor subscribes its bus handlers, and the bus delivers in subscription order: this
    // order is the order in which the managers hear level ends.
    context.RateUsManager = std::make_unique<class RateUsManager>(SDKSettings::Instance().rateUsSettings(), statistic);
    context.NativeRateUs = std::make_unique<class NativeRateUs>(std::make_unique<NoInternetRateUs>());
    context.remoteConfigManager = std::make_unique<RemoteConfigManager>(std::make_unique<NoInternetRemoteConfig>(),
                                                                        std::make_unique<NoInternetRemoteConfig>(),
                                                                        std::make_unique<RemoteConfigFactory>());
    // The context takes ownership and hands back a plain pointer, because the ad manager does not
    // own its limiter and may be given another one later.
    class AdsLimiter* limiter = context.AdoptLimiter(std::make_unique<class AdsLimiter>());
    context.adManager = std::make_unique<AdManager>(std::make_shared<NoInternetInterstitial>(), std::make_shared<NoInternetRewarded>(), limiter,
                                                    std::make_shared<NoInternetBanner>(), statistic);
    context.PurchaseManager = std::make_unique<class PurchaseManager>(std::make_shared<NoInternetPurchaseProvider>(),
                                                                      std::make_shared<NoInternetStoreHandler>());
    // The purchase and ad managers must already exist here: moved above their creation, this line
    // would pass on whatever the context held before.
    context.subscriptionManager = std::make_unique<SubscriptionsManager>(std::make_unique<NoInternetSubscription>(), statistic,
                                                                         context.PurchaseManager.get(), context.adManager.get());
    context._remoteSubInit = std::make_unique<RemoteSubInit>(context.subscriptionManager.get());
    // The lambda below copies this pointer instead of referring to the local variable, since it is
    // called after this coroutine has ended. The object itself must live as long as analytics can
    // ask for a wheel index.
    RemoteSubInit* remoteSubInit = context._remoteSubInit.get();
    context.analyticsManager = std::make_unique<AnalyticsManager>(
        statistic, NoInternetTrackersHolder(),
        [remoteSubInit](const std::string& subscriptionId, const std::string& viewName) { return remoteSubInit->GetWheelIndex(subscriptionId, viewName); });
    context.PushNotificationManager = std::make_unique<class PushNotificationManager>();
    context.MonetizationManager = std::make_unique<MonetisationManager>(std::make_unique<NoInternetConsent>(), statistic);

    // The list holds borrowed pointers, so recreating one of these managers means rebuilding it.
    context._readyChecksList = {context.adManager.get(),          context.analyticsManager.get(),        context.subscriptionManager.get(),
                                context.PurchaseManager.get(),    context.PushNotificationManager.get(), context.NativeRateUs.get()};
    DebugConsoleHandler::Instance().Init();

    // The first PurchaseInit in list order wins; for other start-ups the cast gives null and the
    // search goes on.
    for (const auto& sdk : context._sdksToInit) {
        if (auto* purchaseInit = dynamic_cast<PurchaseInit*>(sdk.get())) {
            context._purchaseInit = purchaseInit;
            break;
        }
    }
    if (!context._purchaseInit) throw std::runtime_error("no store start-up in the SDK list, so no store handler can be made");
    context._storeHandler = ImplementationsFactory::CreateStoreHandlerImplementation(context._purchaseInit->GetStoreListener());
    // Stopping here keeps a null handler from reaching PurchaseManager::Initilize in the setup
    // step.
    if (!context._storeHandler) throw std::runtime_error("the store start-up gave no usable store listener");
    co_return true;
}

} // namespace game
