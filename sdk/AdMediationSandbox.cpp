/*
 * Imitates an ad SDK in memory. Public calls are recorded through Note, change the sandbox's state
 * and hand their callbacks to Later, which runs them on a later frame. A full-screen ad goes
 * through Load, which puts its unit in a loaded set, and then Show, which takes it out and
 * schedules the display and the ending as two separate actions. The instance and the generation
 * counter live outside the class in function statics; Reset changes the counter, and pending
 * actions of the older generation are then dropped.
 */
#include "sdk/AdMediationSandbox.h"

#include "sdk/AdStandIn.h"
#include "sdk/Sandbox.h"

#include "engine/assets/AssetReader.h"
#include "engine/async/Delay.h"
#include "engine/async/NextFrame.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"

namespace sdk {

namespace {

// Empty until the first Instance call and again after Reset, so the next Instance call builds a
// new sandbox.
std::unique_ptr<AdMediationSandbox>& Storage() {
    static std::unique_ptr<AdMediationSandbox> sandbox;
    return sandbox;
}

// Kept apart from the sandbox so that the count survives Reset.
int& GenerationCounter() {
    static int generation = 0;
    return generation;
}

// Waits one frame even when `delayMs` is zero, so a caller has returned before its callback comes.
// An action scheduled in generation 0 finds the counter at 1 after one Reset and is skipped.
engine::Task<void> RunLater(int delayMs, int generation, std::function<void()> action) {
    co_await engine::NextFrame();
    if (delayMs > 0) co_await engine::Delay(delayMs);
    if (generation == GenerationCounter() && action) action();
}

ViewerAction ReadViewer(const std::string& text) {
    if (text == "Click") return ViewerAction::Click;
    if (text == "Close") return ViewerAction::Close;
    if (text == "FailDisplay") return ViewerAction::FailDisplay;
    // "Watch" and any unknown text both end here.
    return ViewerAction::Watch;
}

} // namespace

void AdMediationSandboxSettings::Deserialize(const engine::AssetReader& reader) {
    Asset::Deserialize(reader);
    reader.Read("initDelayMs", _behaviour.initDelayMs);
    reader.Read("loadDelayMs", _behaviour.loadDelayMs);
    reader.Read("showSeconds", _behaviour.showSeconds);
    reader.Read("fill", _behaviour.fill);
    std::string viewer = "Watch";
    reader.Read("viewer", viewer);
    _behaviour.viewer = ReadViewer(viewer);
    reader.Read("rewardLabel", _behaviour.rewardLabel);
    reader.Read("rewardAmount", _behaviour.rewardAmount);
    reader.Read("revenue", _behaviour.revenue);
}

AdMediationSandbox& AdMediationSandbox::Instance() {
    auto& sandbox = Storage();
    if (!sandbox) sandbox = std::make_unique<AdMediationSandbox>();
    return *sandbox;
}

void AdMediationSandbox::Reset() {
    // Pending actions hold a raw `this` and references to its signals. The new count keeps them
    // from starting once the sandbox they point to is destroyed.
    ++GenerationCounter();
    Storage().reset();
}

int AdMediationSandbox::Generation() { return GenerationCounter(); }

void AdMediationSandbox::Note(std::string call) {
    engine::Log::Info("[AdMediationSandbox] ({}) {}", SANDBOX_LABEL, call);
    _calls.push_back(std::move(call));
}

// The generation is read now, at scheduling time, and compared again when the action is due.
void AdMediationSandbox::Later(int delayMs, std::function<void()> action) { RunLater(delayMs, GenerationCounter(), std::move(action)).Forget(); }

void AdMediationSandbox::SetHasUserConsent(bool hasConsent) {
    _hasUserConsent = hasConsent;
    Note(std::string("SetHasUserConsent(") + (hasConsent ? "true" : "false") + ")");
}

void AdMediationSandbox::SetDoNotSell(bool doNotSell) {
    _doNotSell = doNotSell;
    Note(std::string("SetDoNotSell(") + (doNotSell ? "true" : "false") + ")");
}

void AdMediationSandbox::SetSdkKey(const std::string& sdkKey) {
    _sdkKey = sdkKey;
    Note("SetSdkKey(" + sdkKey + ")");
}

void AdMediationSandbox::InitializeSdk() {
    Note("InitializeSdk()");
    if (_initStarted) return;
    // Set at once, while `_initialized` waits for the delay, so a repeated call during the delay
    // starts nothing.
    _initStarted = true;
    Later(_behaviour.initDelayMs, [this] {
        _initialized = true;
        OnSdkInitializedEvent.Invoke();
    });
}

void AdMediationSandbox::Load(const std::string& adUnit, bool rewarded) {
    AdCallbacks& callbacks = rewarded ? static_cast<AdCallbacks&>(Rewarded) : Interstitial;
    // Fixed at the request: changing `fill` while a load is pending does not alter its result.
    const bool fill = _behaviour.fill;
    Later(_behaviour.loadDelayMs, [this, adUnit, rewarded, fill, &callbacks] {
        // A failed load leaves the loaded set alone, so a unit loaded earlier stays ready.
        if (!fill) {
            callbacks.OnAdLoadFailedEvent.Invoke(adUnit, ErrorInfo{204, "sandbox: no fill"});
            return;
        }
        (rewarded ? _loadedRewarded : _loadedInterstitials).insert(adUnit);
        // The unit is already in the loaded set here, so a handler may show the ad straight away.
        callbacks.OnAdLoadedEvent.Invoke(adUnit, AdInfo{adUnit, {}});
    });
}

void AdMediationSandbox::LoadInterstitial(const std::string& adUnit) {
    Note("LoadInterstitial(" + adUnit + ")");
    Load(adUnit, false);
}

void AdMediationSandbox::LoadRewardedAd(const std::string& adUnit) {
    Note("LoadRewardedAd(" + adUnit + ")");
    Load(adUnit, true);
}

void AdMediationSandbox::Show(const std::string& adUnit, const std::string& placement, bool rewarded) {
    AdCallbacks& callbacks = rewarded ? static_cast<AdCallbacks&>(Rewarded) : Interstitial;
    std::set<std::string>& loaded = rewarded ? _loadedRewarded : _loadedInterstitials;
    // Revenue and viewer action are copied now, so later behaviour changes leave this showing as
    // it is.
    const AdInfo info{adUnit, placement, "sandbox", rewarded ? "REWARDED" : "INTER", _behaviour.revenue};
    const ViewerAction viewer = _behaviour.viewer;
    // The erase runs first, so a loaded ad is used up even when the viewer action makes its
    // display fail. That action also decides the error: -23 whether or not an ad was loaded, and
    // -24 only for a missing ad.
    if (!loaded.erase(adUnit) || viewer == ViewerAction::FailDisplay) {
        const ErrorInfo error = viewer == ViewerAction::FailDisplay ? ErrorInfo{-23, "sandbox: display failed"} : ErrorInfo{-24, "sandbox: ad not ready"};
        Later(0, [adUnit, error, info, &callbacks] { callbacks.OnAdDisplayFailedEvent.Invoke(adUnit, error, info); });
        return;
    }
    const int onScreenMs = static_cast<int>(_behaviour.showSeconds * 1000.0f);
    // A viewer who closes early leaves at half time: 3.0 seconds give 3000 ms, or 1500 ms for
    // Close.
    const int shownMs = viewer == ViewerAction::Close ? onScreenMs / 2 : onScreenMs;
    // Shared by the two actions below: the first stores the layer it opened, the second closes it.
    // The inner Ref covers a layer destroyed in between.
    auto standIn = std::make_shared<engine::Ref<AdStandIn>>();
    Later(0, [adUnit, info, viewer, rewarded, shownMs, standIn, &callbacks] {
        *standIn = engine::Ref<AdStandIn>(AdStandIn::Show(rewarded ? "rewarded" : "interstitial", info.Placement, static_cast<float>(shownMs) / 1000.0f));
        // Handlers hear displayed, then revenue, then the click if there is one.
        callbacks.OnAdDisplayedEvent.Invoke(adUnit, info);
        callbacks.OnAdRevenuePaidEvent.Invoke(adUnit, info);
        if (viewer == ViewerAction::Click) callbacks.OnAdClickedEvent.Invoke(adUnit, info);
    });
    const Reward reward{_behaviour.rewardLabel, _behaviour.rewardAmount};
    Later(shownMs, [this, adUnit, info, viewer, rewarded, reward, standIn, &callbacks] {
        // The game comes back before it hears how the ad ended.
        if (AdStandIn* shown = standIn->Get()) shown->Close();
        // The reward comes before the hidden callback, so a handler of the latter can already know
        // whether it was earned. Watch and Click both earn it.
        if (rewarded && viewer != ViewerAction::Close) Rewarded.OnAdReceivedRewardEvent.Invoke(adUnit, reward, info);
        callbacks.OnAdHiddenEvent.Invoke(adUnit, info);
    });
}

void AdMediationSandbox::ShowInterstitial(const std::string& adUnit, const std::string& placement) {
    Note("ShowInterstitial(" + adUnit + ", " + placement + ")");
    Show(adUnit, placement, false);
}

void AdMediationSandbox::ShowRewardedAd(const std::string& adUnit, const std::string& placement) {
    Note("ShowRewardedAd(" + adUnit + ", " + placement + ")");
    Show(adUnit, placement, true);
}

void AdMediationSandbox::CreateBanner(const std::string& adUnit, BannerPosition position) {
    Note("CreateBanner(" + adUnit + ", " + (position == BannerPosition::BottomCenter ? "BottomCenter" : "TopCenter") + ")");
    // Creating a unit again replaces its position and leaves its showing state as it was.
    _banners[adUnit] = position;
}

void AdMediationSandbox::SetBannerBackgroundColor(const std::string& adUnit, float r, float g, float b, float a) {
    Note("SetBannerBackgroundColor(" + adUnit + ", " + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " +
         std::to_string(a) + ")");
}

void AdMediationSandbox::ShowBanner(const std::string& adUnit) {
    Note("ShowBanner(" + adUnit + ")");
    // A banner that was not created, or is already showing, is ignored and pays nothing.
    if (!_banners.count(adUnit) || !_showingBanners.insert(adUnit).second) return;
    const AdInfo info{adUnit, "", "sandbox", "BANNER", _behaviour.revenue};
    Later(0, [this, adUnit, info] { Banner.OnAdRevenuePaidEvent.Invoke(adUnit, info); });
}

void AdMediationSandbox::HideBanner(const std::string& adUnit) {
    Note("HideBanner(" + adUnit + ")");
    // Once removed here, the unit counts as newly shown at the next ShowBanner and pays again.
    _showingBanners.erase(adUnit);
}

void AdMediationSandbox::ShowMediationDebugger() { Note("ShowMediationDebugger()"); }

} // namespace sdk
