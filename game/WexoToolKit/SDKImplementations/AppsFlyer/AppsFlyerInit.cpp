/*
 * Starts the attribution service and reports paid ad revenue to it. The instance that runs the
 * start is not the one that receives: it creates a second instance as a component on a persistent
 * object, and that one takes the conversion answers and holds the revenue subscriptions. Revenue
 * then flows from the four ad formats' signals through one static handler to the service, until
 * the component is destroyed.
 */
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerInit.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"

#include "sdk/AdMediationSandbox.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game {

namespace {

// Returns the undo step for one subscription. It keeps a reference to the signal, so it must not
// run once that signal is gone; OnDestroy compares generations for this reason.
template <typename... Args>
std::function<void()> Connect(engine::Signal<Args...>& signal) {
    const engine::SubscriptionToken token = signal.Subscribe(&AppsFlyerInit::OnAdRevenuePaidEvent);
    return [&signal, token] { signal.Unsubscribe(token); };
}

} // namespace

engine::Task<void> AppsFlyerInit::InitializeAsync() {
    engine::GameObject* holder = engine::GameObject::Create(OBJECT_NAME);
    engine::GameObject::DontDestroyOnLoad(holder);
    AppsFlyerInit* receiver = holder->AddComponent<AppsFlyerInit>();
    // The key is read after the object is made, so the persistent object exists even when the
    // service stays off.
    const std::string developerKey = SDKSettings::Instance().GetKey("AF_SdkKey");
    if (developerKey.empty()) {
        WexoGamesLoger::DebugError("[AppsFlyerInit] No developer key; attribution stays off");
        return engine::CompletedTask();
    }
    sdk::AttributionSandbox& attribution = sdk::AttributionSandbox::Instance();
    attribution.SetIsDebug(false);
    attribution.InitSDK(developerKey, "", receiver);
    attribution.StartSDK();
    attribution.SetIsDebug(false);
    // Subscribing on the receiver, not on this instance, ties the subscriptions to the persistent
    // object's life.
    receiver->SubscribeAdRevenue();
    return engine::CompletedTask();
}

void AppsFlyerInit::DebugInitilize() { engine::Log::Info("[SDKes] AppsFlyer Initilize"); }

// Call once per component: the assignment replaces the stored list, and the means to cancel
// earlier subscriptions would be lost.
void AppsFlyerInit::SubscribeAdRevenue() {
    sdk::AdMediationSandbox& ads = sdk::AdMediationSandbox::Instance();
    _adSandboxGeneration = sdk::AdMediationSandbox::Generation();
    _unsubscribers = {Connect(ads.Interstitial.OnAdRevenuePaidEvent), Connect(ads.Rewarded.OnAdRevenuePaidEvent),
                      Connect(ads.Banner.OnAdRevenuePaidEvent), Connect(ads.MRec.OnAdRevenuePaidEvent)};
}

// Also runs for a component whose start ended without a key; its list is then empty and nothing is
// unsubscribed.
void AppsFlyerInit::OnDestroy() {
    sdk::AttributionSandbox::Instance().ForgetReceiver(this);
    // A reset ad sandbox took these handlers with it.
    if (_adSandboxGeneration == sdk::AdMediationSandbox::Generation()) {
        for (const auto& unsubscribe : _unsubscribers) unsubscribe();
    }
    _unsubscribers.clear();
}

// Static, so the signals hold no pointer to a component. Currency and country are fixed values,
// not read from the ad.
void AppsFlyerInit::OnAdRevenuePaidEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo) {
    const sdk::AdRevenueData revenue{adInfo.NetworkName, sdk::MEDIATION_NETWORK_APPLOVIN_MAX, "USD", adInfo.Revenue};
    sdk::AttributionSandbox::Instance().LogAdRevenue(
        revenue, {{"country", "US"}, {"ad_unit", adUnitId}, {"ad_type", adInfo.AdFormat}, {"placement", adInfo.Placement}});
}

void AppsFlyerInit::onConversionDataSuccess(const std::string& conversionData) {
    sdk::AttributionSandbox::Instance().AFLog("didReceiveConversionData", conversionData);
}

void AppsFlyerInit::onConversionDataFail(const std::string& error) {
    sdk::AttributionSandbox::Instance().AFLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerInit::onAppOpenAttribution(const std::string& attributionData) {
    sdk::AttributionSandbox::Instance().AFLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerInit::onAppOpenAttributionFailure(const std::string& error) {
    sdk::AttributionSandbox::Instance().AFLog("onAppOpenAttributionFailure", error);
}

} // namespace game
