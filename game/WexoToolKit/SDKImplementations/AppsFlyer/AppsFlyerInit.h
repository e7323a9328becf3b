#pragma once

#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"

#include "sdk/AttributionSandbox.h"

#include "engine/core/Component.h"
#include "engine/signals/Signal.h"

#include <functional>
#include <string>
#include <vector>

namespace sdk {
struct AdInfo;
}

namespace game {

// The attribution start-up. Its start makes the persistent object "AppsFlyerInit", whose component
// receives the attribution service's conversion answers and forwards every ad's paid revenue to it.
// Without a developer key ("AF_SdkKey") the service stays unstarted.
class AppsFlyerInit : public engine::Component, public ISDKInit, public sdk::IConversionDataReceiver {
public:
    static constexpr const char* OBJECT_NAME = "AppsFlyerInit";

    // Makes the persistent object, then, with a developer key, starts the service (debug logging off,
    // an empty application id, the new component as receiver) and subscribes the ad revenue callbacks.
    engine::Task<void> InitializeAsync() override;
    // "[SDKes] AppsFlyer Initilize" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "AppsFlyerInit"; }

    // Conversion answers: each hands its tag and the text to the service's log.
    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    // Reports one ad's revenue in USD through the ad-mediation network, with "country" "US", the ad
    // unit, the ad's format and its placement.
    static void OnAdRevenuePaidEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);

protected:
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void SubscribeAdRevenue();

    std::vector<std::function<void()>> _unsubscribers;
    int _adSandboxGeneration = -1;
};

} // namespace game
