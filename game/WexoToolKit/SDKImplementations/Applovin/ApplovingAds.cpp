/*
 * Shows ads through the mediation sandbox and ties the outcome of a rewarded ad to the caller's
 * actions. Reloading runs over the event bus: the constructor subscribes to the failed and hidden
 * events that ApplovingInit raises, and their handlers load the unit again. A rewarded show adds
 * two further subscriptions, one to the sandbox's reward signal and one to the hidden event, which
 * StopWaitingForReward removes after the close or on destruction. The sandbox can be reset, so its
 * token is kept with the generation that issued it. Readiness needs ApplovingInit to have finished
 * starting.
 */
#include "game/WexoToolKit/SDKImplementations/Applovin/ApplovingAds.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/SDKImplementations/Applovin/ApplovingInit.h"

#include "sdk/AdMediationSandbox.h"

namespace game {

namespace {
// Shared by subscribing and unsubscribing, so each token is given back under the event name it was
// issued for.
const std::string INTER_FAILED = EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Failed);
const std::string REWARD_FAILED = EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Failed);
const std::string INTER_HIDDEN = EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hidden);
const std::string REWARD_HIDDEN = EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Hidden);
} // namespace

// The handlers capture `this`, which is why the class can't be copied and the destructor has to
// take them off again. The two units are read once here, while the banner unit is looked up on
// each call.
ApplovingAds::ApplovingAds() {
    SDKSettings& settings = SDKSettings::Instance();
    _interstitialKey = settings.GetKey("MAX_InterKey");
    _rewardedKey = settings.GetKey("MAX_RewardedKey");
    EventsObserver& bus = EventsObserver::Instance();
    _interFailedToken = bus.SubscribeToEvent(INTER_FAILED, [this](EventPayload* payload) { InterFailed(payload); });
    _rewardFailedToken = bus.SubscribeToEvent(REWARD_FAILED, [this](EventPayload* payload) { RewardFailed(payload); });
    _interHiddenToken = bus.SubscribeToEvent(INTER_HIDDEN, [this](EventPayload* payload) { InterHidden(payload); });
    _rewardHiddenToken = bus.SubscribeToEvent(REWARD_HIDDEN, [this](EventPayload* payload) { RewardHidden(payload); });
}

ApplovingAds::~ApplovingAds() {
    EventsObserver& bus = EventsObserver::Instance();
    bus.UnsubscribeFromEvent(INTER_FAILED, _interFailedToken);
    bus.UnsubscribeFromEvent(REWARD_FAILED, _rewardFailedToken);
    bus.UnsubscribeFromEvent(INTER_HIDDEN, _interHiddenToken);
    bus.UnsubscribeFromEvent(REWARD_HIDDEN, _rewardHiddenToken);
    // An ad may still be pending; its reward and close handlers also hold `this`.
    StopWaitingForReward();
}

bool ApplovingAds::IsInterstitialReady() const {
    // The sandbox is not asked about a unit until the SDK has started.
    return ApplovingInit::IsInitialized() && sdk::AdMediationSandbox::Instance().IsInterstitialReady(_interstitialKey);
}

bool ApplovingAds::IsRewardedVideoReady() {
    return ApplovingInit::IsInitialized() && sdk::AdMediationSandbox::Instance().IsRewardedAdReady(_rewardedKey);
}

bool ApplovingAds::IsBannerReady() const { return ApplovingInit::IsInitialized(); }

bool ApplovingAds::IsAdAvaliable(AdTypes type) {
    if (type == AdTypes::Rewarded) return IsRewardedVideoReady();
    if (type == AdTypes::Interstitial) return IsInterstitialReady();
    return false;
}

bool ApplovingAds::IsInterAvailable(const std::string&) { return IsInterstitialReady(); }

bool ApplovingAds::IsRewardedAvailable(const std::string&) { return IsRewardedVideoReady(); }

void ApplovingAds::ShowInterstitial(const std::string& placementId) {
    // Read once, so that the event, the log line and the decision to show agree.
    const bool ready = IsInterstitialReady();
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::AvailabilityStatus),
                                          EventPayload{{ObservableEventKeys::AdPlacement, placementId}, {ObservableEventKeys::AdAvailabilityStatus, ready}});
    WexoGamesLoger::DebugLog(std::string("ShownInter ") + (ready ? "True" : "False"));
    if (ready) sdk::AdMediationSandbox::Instance().ShowInterstitial(_interstitialKey, placementId);
}

void ApplovingAds::ShowRewarded(const std::string& placementId, std::function<void()> rwCompleted, std::function<void()> rwClosed) {
    const bool ready = IsRewardedVideoReady();
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::AvailabilityStatus),
                                          EventPayload{{ObservableEventKeys::AdPlacement, placementId}, {ObservableEventKeys::AdAvailabilityStatus, ready}});
    // Leaves the actions of an ad that is already pending untouched.
    if (!ready) return;
    sdk::AdMediationSandbox& sandbox = sdk::AdMediationSandbox::Instance();
    sandbox.ShowRewardedAd(_rewardedKey, placementId);
    _rwClosed = std::move(rwClosed);
    _rwRewarded = std::move(rwCompleted);
    // One pending ad: a second show before the first closed replaces the actions, not the subscriptions.
    if (!_rewardToken || _rewardSandboxGeneration != sdk::AdMediationSandbox::Generation()) {
        // Subscribed anew when there is no token or the sandbox was reset since: a token taken at
        // generation 1 means nothing to the sandbox of generation 2.
        _rewardToken = sandbox.Rewarded.OnAdReceivedRewardEvent.Subscribe([this](const std::string&, const sdk::Reward&, const sdk::AdInfo&) { OnAdReward(); });
        _rewardSandboxGeneration = sdk::AdMediationSandbox::Generation();
    }
    // Checked apart from the reward token, because this subscription is on the event bus and does
    // not depend on the sandbox's generation.
    if (!_rewardClosedToken) {
        _rewardClosedToken = EventsObserver::Instance().SubscribeToEvent(REWARD_HIDDEN, [this](EventPayload* payload) { OnRewardClosed(payload); });
    }
}

void ApplovingAds::OnAdReward() {
    // Empty when the reward was already passed on, so one show runs the action at most once.
    if (!_rwRewarded) return;
    std::function<void()> rewarded = std::move(_rwRewarded);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    // This happens before the call, so an action that starts another show does not have its new
    // action wiped.
    _rwRewarded = nullptr;
    rewarded();
}

// Runs whether or not a reward came. ApplovingInit raises the hidden event a delay after the SDK
// reports it, and until then the reward subscription stays in place. After a close without reward,
// `_rwRewarded` stays stored until the next show replaces it.
void ApplovingAds::OnRewardClosed(EventPayload*) {
    if (_rwClosed) {
        std::function<void()> closed = std::move(_rwClosed);
        _rwClosed = nullptr;
        closed();
    }
    StopWaitingForReward();
}

// Zero means no subscription, so calling this again, or with no ad pending, does nothing.
void ApplovingAds::StopWaitingForReward() {
    if (_rewardClosedToken) EventsObserver::Instance().UnsubscribeFromEvent(REWARD_HIDDEN, _rewardClosedToken);
    _rewardClosedToken = 0;
    // A token from an earlier generation is just forgotten; in the new sandbox the same number
    // could belong to another handler.
    if (_rewardToken && _rewardSandboxGeneration == sdk::AdMediationSandbox::Generation()) {
        sdk::AdMediationSandbox::Instance().Rewarded.OnAdReceivedRewardEvent.Unsubscribe(_rewardToken);
    }
    _rewardToken = 0;
}

// These four handlers ignore the payload, as the object serves one interstitial and one rewarded
// unit. They request the next ad as soon as the last one closed or failed to display.
void ApplovingAds::InterFailed(EventPayload*) { sdk::AdMediationSandbox::Instance().LoadInterstitial(_interstitialKey); }
void ApplovingAds::InterHidden(EventPayload*) { sdk::AdMediationSandbox::Instance().LoadInterstitial(_interstitialKey); }
void ApplovingAds::RewardFailed(EventPayload*) { sdk::AdMediationSandbox::Instance().LoadRewardedAd(_rewardedKey); }
void ApplovingAds::RewardHidden(EventPayload*) { sdk::AdMediationSandbox::Instance().LoadRewardedAd(_rewardedKey); }

void ApplovingAds::ShowBanner() {
    sdk::AdMediationSandbox::Instance().ShowBanner(SDKSettings::Instance().GetKey("MAX_BannerKey"));
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(AdTypes::Banner, AdActionsEnum::Shown), EventPayload{});
    // Set after the event, so a subscriber running during RaiseEvent still reads the earlier
    // visibility. HideBanner keeps the same order.
    _isBannerVisible = true;
}

void ApplovingAds::HideBanner() {
    sdk::AdMediationSandbox::Instance().HideBanner(SDKSettings::Instance().GetKey("MAX_BannerKey"));
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(AdTypes::Banner, AdActionsEnum::Hidden), EventPayload{});
    _isBannerVisible = false;
}

bool ApplovingAds::IsBannerAvailable(const std::string&) { return _isBannerVisible; }

} // namespace game
