#pragma once

#include "engine/assets/Asset.h"
#include "engine/signals/Signal.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace sdk {

// What the sandbox says about an ad in its callbacks.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string Placement;
    std::string NetworkName = "sandbox";
    // "INTER", "REWARDED" or "BANNER", and what the ad paid (USD) in revenue callbacks.
    std::string AdFormat;
    double Revenue = 0.0;
};

// Why a load or a display failed.
struct ErrorInfo {
    int Code = 0;
    std::string Message;
};

// The reward of a rewarded ad.
struct Reward {
    std::string Label;
    int Amount = 0;
};

enum class BannerPosition { BottomCenter, TopCenter };

// What the sandbox viewer does with the next ads shown.
enum class ViewerAction {
    Watch,       // watches to the end (a rewarded ad pays its reward)
    Click,       // clicks during the ad, then watches to the end
    Close,       // closes before the end (no reward)
    FailDisplay  // the ad fails to display
};

// How the sandbox behaves; the game's settings asset fills it, tests change it.
struct AdMediationSandboxBehaviour {
    int initDelayMs = 200;     // from InitializeSdk to the initialised notification
    int loadDelayMs = 300;     // from a load request to the loaded (or load-failed) callback
    float showSeconds = 3.0f;  // unscaled seconds an ad stays on screen
    bool fill = true;          // whether loads succeed
    ViewerAction viewer = ViewerAction::Watch;
    std::string rewardLabel = "coins";
    int rewardAmount = 1;
    float revenue = 0.01f;     // USD each displayed ad pays in its revenue callback
};

// The asset that configures the sandbox ("ToolkitDataFiles/AdMediationSandboxSettings").
class AdMediationSandboxSettings : public engine::Asset {
public:
    static constexpr const char* RESOURCE_PATH = "ToolkitDataFiles/AdMediationSandboxSettings";

    void Deserialize(const engine::AssetReader& reader) override;
    const AdMediationSandboxBehaviour& behaviour() const { return _behaviour; }

private:
    AdMediationSandboxBehaviour _behaviour;
};

// A local stand-in for the ad-mediation SDK: consent flags, the SDK key, start with an initialised
// notification, interstitial and rewarded ads by unit (load, ready, show at a placement), a banner per
// unit and the mediation debugger. A full-screen ad shows a stand-in layer (AdStandIn) for a fixed
// number of unscaled seconds, with the game's clock stopped under it, and completes through its
// callbacks. Every callback arrives on the main thread, on a later
// frame than the call that caused it. It names itself a sandbox in its log lines.
class AdMediationSandbox {
public:
    // Callbacks of one ad format; each carries the ad unit first.
    struct AdCallbacks {
        engine::Signal<const std::string&, const AdInfo&> OnAdLoadedEvent;
        engine::Signal<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
        engine::Signal<const std::string&, const AdInfo&> OnAdDisplayedEvent;
        engine::Signal<const std::string&, const ErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
        engine::Signal<const std::string&, const AdInfo&> OnAdClickedEvent;
        engine::Signal<const std::string&, const AdInfo&> OnAdHiddenEvent;
        // Follows the displayed callback with what the ad paid.
        engine::Signal<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    };
    // The revenue callback of the formats that have no other callbacks here.
    struct RevenueCallbacks {
        engine::Signal<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    };
    struct RewardedCallbacks : AdCallbacks {
        engine::Signal<const std::string&, const Reward&, const AdInfo&> OnAdReceivedRewardEvent;
    };

    // The sandbox, made on first use.
    static AdMediationSandbox& Instance();
    // A fresh sandbox: not started, nothing loaded, default behaviour; callbacks scheduled before are
    // dropped. Handlers subscribed to the old one are forgotten with it.
    static void Reset();
    // Counts the resets, so that holders of subscriptions can tell whether theirs are still live.
    static int Generation();

    void SetHasUserConsent(bool hasConsent);
    void SetDoNotSell(bool doNotSell);
    void SetSdkKey(const std::string& sdkKey);
    // Starts the SDK; OnSdkInitializedEvent follows after the init delay. A second call does nothing.
    void InitializeSdk();
    bool IsInitialized() const { return _initialized; }
    // Raised once, when the SDK has started.
    engine::Signal<> OnSdkInitializedEvent;

    void LoadInterstitial(const std::string& adUnit);
    bool IsInterstitialReady(const std::string& adUnit) const { return _loadedInterstitials.count(adUnit) > 0; }
    // Shows the loaded interstitial (consumed); without one the display fails on the next frame.
    void ShowInterstitial(const std::string& adUnit, const std::string& placement);
    AdCallbacks Interstitial;

    void LoadRewardedAd(const std::string& adUnit);
    bool IsRewardedAdReady(const std::string& adUnit) const { return _loadedRewarded.count(adUnit) > 0; }
    // Shows the loaded rewarded ad (consumed); without one the display fails on the next frame.
    void ShowRewardedAd(const std::string& adUnit, const std::string& placement);
    RewardedCallbacks Rewarded;

    void CreateBanner(const std::string& adUnit, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& adUnit, float r, float g, float b, float a);
    void ShowBanner(const std::string& adUnit);
    void HideBanner(const std::string& adUnit);
    // True between ShowBanner and HideBanner of a created banner.
    bool IsBannerShowing(const std::string& adUnit) const { return _showingBanners.count(adUnit) > 0; }
    // A shown banner pays once, on the next frame.
    RevenueCallbacks Banner;
    // Medium rectangles are never shown in this game; the callback exists for those who listen.
    RevenueCallbacks MRec;

    void ShowMediationDebugger();

    // The behaviour in force; change it before the calls it should affect.
    AdMediationSandboxBehaviour& behaviour() { return _behaviour; }
    // Replaces the behaviour; from then on the sandbox counts as configured.
    void Configure(const AdMediationSandboxBehaviour& behaviour) {
        _behaviour = behaviour;
        _configured = true;
    }
    // True once Configure was called (a start-up configures the sandbox only when nobody did before).
    bool IsConfigured() const { return _configured; }
    // Every call made to the sandbox, in order, as "Name(arguments)".
    const std::vector<std::string>& calls() const { return _calls; }
    bool HasUserConsent() const { return _hasUserConsent; }
    bool DoNotSell() const { return _doNotSell; }
    const std::string& SdkKey() const { return _sdkKey; }

private:
    void Note(std::string call);
    void Load(const std::string& adUnit, bool rewarded);
    void Show(const std::string& adUnit, const std::string& placement, bool rewarded);
    // Runs `action` on the main thread after the next frame and `delayMs` more (unless reset meanwhile).
    void Later(int delayMs, std::function<void()> action);

    AdMediationSandboxBehaviour _behaviour;
    bool _configured = false;
    bool _hasUserConsent = false;
    bool _doNotSell = false;
    bool _initStarted = false;
    bool _initialized = false;
    std::string _sdkKey;
    std::set<std::string> _loadedInterstitials;
    std::set<std::string> _loadedRewarded;
    std::map<std::string, BannerPosition> _banners;
    std::set<std::string> _showingBanners;
    std::vector<std::string> _calls;
};

} // namespace sdk
