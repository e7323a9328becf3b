/*
 * Starts the ad SDK and republishes its callbacks as toolkit events. InitializeAsync waits for a
 * connection, configures the sandbox, subscribes to its signals, obtains consent, hands that to
 * the SDK and waits until the SDK reports its start. From then on each SDK signal reaches an On...
 * handler, which builds a payload and passes it to Raise; ApplovingAds reloads on the failed and
 * hidden events. Two flags carry a click or a reward from the show into the later hidden event.
 * SubscribeSdkCallbacks must run before AfterConsentCallback, because it replaces the list of
 * unsubscribers that the latter extends.
 */
#include "game/WexoToolKit/SDKImplementations/Applovin/ApplovingInit.h"

#include "game/WexoToolKit/Runtime/Core/ApplicationStatus.h"
#include "game/WexoToolKit/Runtime/Core/DebugConsoleHandler.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/UIElements/Consent/ConsentView.h"

#include "sdk/AdMediationSandbox.h"

#include "engine/assets/Resources.h"
#include "engine/async/Delay.h"
#include "engine/async/NextFrame.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/log/Log.h"
#include "engine/storage/StoredSettings.h"

#include <optional>

namespace game {

namespace {

// Subscribers get the address of this function's own copy, which is gone when Raise returns;
// whoever needs the data later has to copy it.
void Raise(AdTypes type, AdActionsEnum action, EventPayload payload) {
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(type, action), &payload);
}

// AdPlacement holds the ad unit here, while the availability events of ApplovingAds put the
// caller's placement id under the same key.
EventPayload AdPayload(const std::string& adUnit, const sdk::AdInfo& info) {
    return {{ObservableEventKeys::AdPlacement, adUnit}, {ObservableEventKeys::AdMaxSDKAdInfo, info}};
}

// The parameters are taken by value because the coroutine outlives the call; references could
// dangle after the first suspension.
engine::Task<void> RunAfter(int milliseconds, std::weak_ptr<bool> alive, std::function<void()> action) {
    co_await engine::Delay(milliseconds);
    // The lock fails once the owner is destroyed, so an action that captured the owner is dropped
    // instead of run.
    if (alive.lock() && action) action();
}

// Subscribes `handler` to `signal` and answers how to take it off again.
template <typename... Args, typename Handler>
std::function<void()> Connect(engine::Signal<Args...>& signal, Handler handler) {
    const engine::SubscriptionToken token = signal.Subscribe(std::move(handler));
    // The closure refers to the signal itself and must not run after the sandbox that owns it was
    // reset; UnsubscribeSdkCallbacks checks this by generation.
    return [&signal, token] { signal.Unsubscribe(token); };
}

} // namespace

ApplovingInit::ApplovingInit() = default;

// Delayed actions hold just a weak pointer to `_alive`. It expires when the members are destroyed,
// so actions still waiting then end without touching this object.
ApplovingInit::~ApplovingInit() {
    *_alive = false;
    UnsubscribeSdkCallbacks();
    if (_debuggerToken) DebugConsoleHandler::Instance().OnShowMediationDebugger.Unsubscribe(_debuggerToken);
}

engine::Task<void> ApplovingInit::InitializeAsync() {
    // Once the SDK has started, a further call does not ask for consent or subscribe again.
    if (_isInitialized) co_return;
    while (!ApplicationStatus::IsInternetReachable()) co_await engine::NextFrame();
    ConfigureSandbox();
    SubscribeSdkCallbacks();
    // The token guards against a second subscription when the start is called again before the SDK
    // is up.
    if (!_debuggerToken) {
        _debuggerToken = DebugConsoleHandler::Instance().OnShowMediationDebugger.Subscribe([] { sdk::AdMediationSandbox::Instance().ShowMediationDebugger(); });
    }
    // The answer has to be known before the SDK starts, as AfterConsentCallback passes it on ahead
    // of InitializeSdk. The loop after that call ends when the handler of OnSdkInitializedEvent
    // has set `_isInitialized`.
    const bool hasUserConsent = co_await AskConsent();
    AfterConsentCallback(hasUserConsent);
    while (!_isInitialized) co_await engine::NextFrame();
}

void ApplovingInit::ConfigureSandbox() {
    sdk::AdMediationSandbox& sandbox = sdk::AdMediationSandbox::Instance();
    // A configuration made earlier is kept. Without the settings resource the sandbox stays as it
    // is.
    if (sandbox.IsConfigured()) return;
    if (const auto* settings = engine::Resources::Load<sdk::AdMediationSandboxSettings>(sdk::AdMediationSandboxSettings::RESOURCE_PATH)) {
        sandbox.Configure(settings->behaviour());
    }
}

void ApplovingInit::DebugInitilize() { engine::Log::Info("[SDKes] Applovin Initilize"); }

void ApplovingInit::SubscribeSdkCallbacks() {
    // Removes the handlers of an earlier call first; otherwise each SDK signal would raise its
    // toolkit event twice.
    UnsubscribeSdkCallbacks();
    sdk::AdMediationSandbox& sandbox = sdk::AdMediationSandbox::Instance();
    // Recorded with the subscriptions, so that they are later removed from this sandbox and not
    // from a successor.
    _sandboxGeneration = sdk::AdMediationSandbox::Generation();
    auto& inter = sandbox.Interstitial;
    auto& rewarded = sandbox.Rewarded;
    _unsubscribers = {
        Connect(inter.OnAdDisplayedEvent, [this](const std::string& unit, const sdk::AdInfo& info) { OnInterShow(unit, info); }),
        Connect(inter.OnAdHiddenEvent, [this](const std::string& unit, const sdk::AdInfo& info) { OnInterHide(unit, info); }),
        Connect(inter.OnAdDisplayFailedEvent,
                [this](const std::string& unit, const sdk::ErrorInfo& error, const sdk::AdInfo& info) { OnInterFailed(unit, error, info); }),
        Connect(inter.OnAdClickedEvent, [this](const std::string& unit, const sdk::AdInfo& info) { OnInterClicked(unit, info); }),
        Connect(rewarded.OnAdDisplayedEvent, [this](const std::string& unit, const sdk::AdInfo& info) { OnRewardedShow(unit, info); }),
        Connect(rewarded.OnAdHiddenEvent, [this](const std::string& unit, const sdk::AdInfo& info) { OnRewardedHide(unit, info); }),
        Connect(rewarded.OnAdDisplayFailedEvent,
                [this](const std::string& unit, const sdk::ErrorInfo& error, const sdk::AdInfo& info) { OnRewardedFailed(unit, error, info); }),
        Connect(rewarded.OnAdClickedEvent, [this](const std::string& unit, const sdk::AdInfo& info) { OnRewardedClicked(unit, info); }),
        Connect(rewarded.OnAdReceivedRewardEvent,
                [this](const std::string& unit, const sdk::Reward& reward, const sdk::AdInfo& info) { OnRewardRecieved(unit, reward, info); }),
    };
}

void ApplovingInit::UnsubscribeSdkCallbacks() {
    // A reset sandbox took our handlers with it; its successor must not lose handlers of others.
    if (_sandboxGeneration == sdk::AdMediationSandbox::Generation()) {
        for (const auto& unsubscribe : _unsubscribers) unsubscribe();
    }
    // Cleared in both cases, so closures for a reset sandbox can't run later and a repeated call
    // does nothing.
    _unsubscribers.clear();
}

// Answers from the stored choice, or shows the dialog and polls it once a frame. Agreeing or
// refusing is stored as 1 or 0 and not asked again. Going back, losing the dialog or having none
// gives false without storing anything, so the next start asks again.
engine::Task<bool> ApplovingInit::AskConsent() {
    if (engine::StoredSettings::HasKey(_consentKey)) co_return engine::StoredSettings::GetInt(_consentKey) == 1;
    const engine::PrefabReference& view = SDKSettings::Instance().userConcentSettings().userConsentUITemplate;
    engine::GameObject* made = view.IsSet() ? engine::Prefab::Instantiate(view.name) : nullptr;
    ConsentView* dialog = made ? made->GetComponentInChildren<ConsentView>() : nullptr;
    if (!dialog) {
        engine::Log::Error("[ApplovingInit] No consent dialog to ask the player; ads start without consent");
        // The template was instantiated but holds no ConsentView, so the object is removed again.
        if (made) engine::GameObject::Destroy(made);
        co_return false;
    }
    struct Answer {
        // Empty means no answer yet, which differs from a refusal, held as false.
        std::optional<bool> given;
        bool closed = false;
    };
    // Shared with the handlers, which may stay subscribed to the dialog after this coroutine and
    // its locals are gone.
    auto answer = std::make_shared<Answer>();
    dialog->OnAgree.Subscribe([answer] { answer->given = true; });
    dialog->OnDisagree.Subscribe([answer] { answer->given = false; });
    dialog->OnBack.Subscribe([answer] { answer->closed = true; });
    // Lets the wait end without an answer when the dialog is no longer there.
    const engine::Ref<ConsentView> shown(dialog);
    while (!answer->given && !answer->closed && shown) co_await engine::NextFrame();
    if (!answer->given) co_return false;
    engine::StoredSettings::SetInt(_consentKey, *answer->given ? 1 : 0);
    co_return *answer->given;
}

// Consent, the sale flag, the start handler and the key are all set before InitializeSdk, so the
// SDK starts with them in place.
void ApplovingInit::AfterConsentCallback(bool hasUserConsent) {
    sdk::AdMediationSandbox& sandbox = sdk::AdMediationSandbox::Instance();
    SDKSettings& settings = SDKSettings::Instance();
    sandbox.SetHasUserConsent(hasUserConsent);
    // False only when the setting is off and the player agreed; a refusal turns it on even with
    // the setting off.
    sandbox.SetDoNotSell(settings.adsSettings().DoNotSell || !hasUserConsent);
    std::weak_ptr<bool> alive = _alive;
    // Added to the common list, so UnsubscribeSdkCallbacks removes it with the others. It is
    // connected before InitializeSdk so that the start report can't be missed.
    _unsubscribers.push_back(Connect(sandbox.OnSdkInitializedEvent, [this, alive] {
        if (!alive.lock()) return;
        // Releases the waiting InitializeAsync and lets the readiness checks of ApplovingAds ask
        // the sandbox.
        _isInitialized = true;
        engine::Log::Info("MAX SDK Initialized");
        InitializeInterstitialAds();
        InitializeRewardedAds();
        InitializeBannerAds();
    }));
    sandbox.SetSdkKey(settings.GetKey("MAX_SdkKey"));
    sandbox.InitializeSdk();
    LoadRewardedAd(settings.GetKey("MAX_RewardedKey"));
    LoadInterstitial(settings.GetKey("MAX_InterKey"));
    sandbox.CreateBanner(settings.GetKey("MAX_BannerKey"), sdk::BannerPosition::BottomCenter);
}

// Nothing awaits the task, hence Forget. `_alive` is passed on as a weak pointer, so a waiting
// action does not keep it alive.
void ApplovingInit::AsyncDelayAction(std::function<void()> action) { RunAfter(HIDDEN_DELAY_MS, _alive, std::move(action)).Forget(); }

void ApplovingInit::InitializeInterstitialAds() {
    const std::string unit = SDKSettings::Instance().GetKey("MAX_InterKey");
    WexoGamesLoger::DebugLog("Initialize Inter with ad unit = " + unit);
    LoadInterstitial(unit);
}

void ApplovingInit::InitializeRewardedAds() {
    const std::string unit = SDKSettings::Instance().GetKey("MAX_RewardedKey");
    WexoGamesLoger::DebugLog("Initialize Rewarded Ad with ad unit = " + unit);
    LoadRewardedAd(unit);
}

void ApplovingInit::InitializeBannerAds() {
    const std::string unit = SDKSettings::Instance().GetKey("MAX_BannerKey");
    WexoGamesLoger::DebugLog("Initialize Banner with ad unit = " + unit);
    sdk::AdMediationSandbox& sandbox = sdk::AdMediationSandbox::Instance();
    sandbox.CreateBanner(unit, sdk::BannerPosition::BottomCenter);
    sandbox.SetBannerBackgroundColor(unit, 0.0f, 0.0f, 0.0f, 1.0f);
}

void ApplovingInit::LoadInterstitial(const std::string& adUnit) { sdk::AdMediationSandbox::Instance().LoadInterstitial(adUnit); }

void ApplovingInit::LoadRewardedAd(const std::string& adUnit) { sdk::AdMediationSandbox::Instance().LoadRewardedAd(adUnit); }

void ApplovingInit::OnInterShow(const std::string& adUnit, const sdk::AdInfo& info) {
    // Cleared at each show, so a click on the previous ad does not count for this one.
    _isInterClicked = false;
    Raise(AdTypes::Interstitial, AdActionsEnum::Shown, AdPayload(adUnit, info));
}

void ApplovingInit::OnInterClicked(const std::string& adUnit, const sdk::AdInfo& info) {
    _isInterClicked = true;
    Raise(AdTypes::Interstitial, AdActionsEnum::Clicked, AdPayload(adUnit, info));
}

void ApplovingInit::OnInterFailed(const std::string& adUnit, const sdk::ErrorInfo& error, const sdk::AdInfo& info) {
    EventPayload payload = AdPayload(adUnit, info);
    // The error is added to the usual payload. A failed display is raised at once, without the
    // delay used for hidden events.
    payload[ObservableEventKeys::AdMaxSDKErrorInfo] = error;
    Raise(AdTypes::Interstitial, AdActionsEnum::Failed, std::move(payload));
}

void ApplovingInit::OnInterHide(const std::string& adUnit, const sdk::AdInfo& info) {
    // The click flag is read when the delayed action runs, so a click reported between closing and
    // the event still gives Clicked. The action uses `this` and relies on the check in RunAfter.
    AsyncDelayAction([this, adUnit, info] {
        EventPayload payload = AdPayload(adUnit, info);
        payload[ObservableEventKeys::AdWatchResult] = _isInterClicked ? AdActionsEnum::Clicked : AdActionsEnum::Watched;
        Raise(AdTypes::Interstitial, AdActionsEnum::Hidden, std::move(payload));
    });
}

void ApplovingInit::OnRewardedShow(const std::string& adUnit, const sdk::AdInfo& info) {
    // Each show starts as not rewarded; OnRewardRecieved sets the flag and OnRewardedHide reads
    // it.
    _isRewardCollected = false;
    Raise(AdTypes::Rewarded, AdActionsEnum::Shown, AdPayload(adUnit, info));
}

void ApplovingInit::OnRewardedClicked(const std::string& adUnit, const sdk::AdInfo& info) {
    // A click does not affect the watch result of a rewarded ad, so no flag is set here.
    Raise(AdTypes::Rewarded, AdActionsEnum::Clicked, AdPayload(adUnit, info));
}

void ApplovingInit::OnRewardedFailed(const std::string& adUnit, const sdk::ErrorInfo& error, const sdk::AdInfo& info) {
    EventPayload payload = AdPayload(adUnit, info);
    payload[ObservableEventKeys::AdMaxSDKErrorInfo] = error;
    Raise(AdTypes::Rewarded, AdActionsEnum::Failed, std::move(payload));
}

// Serves listeners of the toolkit event. The caller's reward action does not depend on it, as
// ApplovingAds subscribes to the same SDK signal directly.
void ApplovingInit::OnRewardRecieved(const std::string& adUnit, const sdk::Reward& reward, const sdk::AdInfo& info) {
    _isRewardCollected = true;
    EventPayload payload = AdPayload(adUnit, info);
    payload[ObservableEventKeys::AdMaxSDKReward] = reward;
    payload[ObservableEventKeys::AdRewardCollected] = true;
    Raise(AdTypes::Rewarded, AdActionsEnum::RewardRecieved, std::move(payload));
}

void ApplovingInit::OnRewardedHide(const std::string& adUnit, const sdk::AdInfo& info) {
    // Decided before the delay, because another show during it would clear the flag. Shown,
    // rewarded, hidden gives Watched; shown, hidden gives Cancelled.
    const AdActionsEnum result = _isRewardCollected ? AdActionsEnum::Watched : AdActionsEnum::Cancelled;
    AsyncDelayAction([adUnit, info, result] {
        EventPayload payload = AdPayload(adUnit, info);
        payload[ObservableEventKeys::AdWatchResult] = result;
        Raise(AdTypes::Rewarded, AdActionsEnum::Hidden, std::move(payload));
    });
}

} // namespace game
