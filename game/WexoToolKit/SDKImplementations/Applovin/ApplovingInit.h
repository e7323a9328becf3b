#pragma once

#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"

#include "engine/signals/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sdk {
struct AdInfo;
struct ErrorInfo;
struct Reward;
} // namespace sdk

namespace game {

// The ad-mediation start-up: waits for the network, turns every ad callback of the mediation SDK into
// a toolkit bus event, passes the consent flags, starts the SDK with its key and loads the ad units.
// The hidden events follow the SDK's hidden callbacks 500 ms later.
class ApplovingInit : public ISDKInit {
public:
    static constexpr int HIDDEN_DELAY_MS = 500;

    ApplovingInit();
    ~ApplovingInit() override;
    ApplovingInit(const ApplovingInit&) = delete;
    ApplovingInit& operator=(const ApplovingInit&) = delete;

    // Finishes at once when the SDK already started; otherwise waits a frame at a time for the network,
    // starts the SDK and finishes when it reports initialised.
    engine::Task<void> InitializeAsync() override;
    // "[SDKes] Applovin Initilize" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "ApplovingInit"; }

    // The player's answer to the ad consent: the one stored under "AcceptedConcent" when there is one;
    // otherwise the consent dialog asks, and an agreement or a refusal is stored. A dialog closed without
    // an answer, or no dialog to show, counts as no consent for this run and asks again at the next.
    engine::Task<bool> AskConsent();
    // Passes the player's answer as the consent flag (do-not-sell when refused or when the ads settings
    // ask for it), starts the SDK and requests the first loads.
    void AfterConsentCallback(bool hasUserConsent);
    // Runs `action` 500 ms of unscaled time later on the main thread (dropped if this start-up is gone).
    void AsyncDelayAction(std::function<void()> action);
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void LoadInterstitial(const std::string& adUnit);
    void LoadRewardedAd(const std::string& adUnit);

    // True once the SDK reported initialised (for the whole run).
    static bool IsInitialized() { return _isInitialized; }

private:
    friend struct ApplovingInitTestAccess;

    static constexpr const char* _consentKey = "AcceptedConcent";

    // The sandbox SDK takes its behaviour from "ToolkitDataFiles/AdMediationSandboxSettings".
    static void ConfigureSandbox();
    void SubscribeSdkCallbacks();
    void UnsubscribeSdkCallbacks();
    void OnInterShow(const std::string& adUnit, const sdk::AdInfo& info);
    void OnInterHide(const std::string& adUnit, const sdk::AdInfo& info);
    void OnInterFailed(const std::string& adUnit, const sdk::ErrorInfo& error, const sdk::AdInfo& info);
    void OnInterClicked(const std::string& adUnit, const sdk::AdInfo& info);
    void OnRewardedShow(const std::string& adUnit, const sdk::AdInfo& info);
    void OnRewardedHide(const std::string& adUnit, const sdk::AdInfo& info);
    void OnRewardedFailed(const std::string& adUnit, const sdk::ErrorInfo& error, const sdk::AdInfo& info);
    void OnRewardedClicked(const std::string& adUnit, const sdk::AdInfo& info);
    void OnRewardRecieved(const std::string& adUnit, const sdk::Reward& reward, const sdk::AdInfo& info);

    bool _isRewardCollected = false;
    bool _isInterClicked = false;
    static inline bool _isInitialized = false;
    int _sandboxGeneration = -1;
    std::vector<std::function<void()>> _unsubscribers;
    engine::SubscriptionToken _debuggerToken = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game
