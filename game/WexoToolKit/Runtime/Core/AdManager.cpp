/*
 * Filters ad requests and forwards the accepted ones to the current interstitial, rewarded and
 * banner implementations. Interstitial and rewarded requests are announced on the bus before the
 * implementation is called, so listeners hear of the request first. The three switches, the
 * limiter pointer and the implementations are the shared state behind both the show methods and
 * the availability queries. Subscription events drive the banner separately, from construction to
 * destruction.
 */
#include "game/WexoToolKit/Runtime/Core/AdManager.h"

#include "game/WexoToolKit/Runtime/Core/Ads/AdPlacementNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Ads/AdsLimiter.h"
#include "game/WexoToolKit/Runtime/Core/Ads/AdsLimiterChanger.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"
#include "game/WexoToolKit/Runtime/Core/Statistics/GameStatistic.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

namespace game {

namespace {
// Both names are kept as constants so that the destructor unsubscribes under the same names the
// constructor used.
const std::string SUBSCRIPTION_SHOWN = EventsNameCreator::GetName(AdTypes::Subscription, AdActionsEnum::Shown);
const std::string SUBSCRIPTION_HIDDEN = EventsNameCreator::GetName(AdTypes::Subscription, AdActionsEnum::Hidden);
} // namespace

AdManager::AdManager(std::shared_ptr<IInterstial> interstitialSystem, std::shared_ptr<IRewardedAd> rewardedSystem, AdsLimiter* adsLimiter,
                     std::shared_ptr<IBannerAd> bannerSystem, GameStatistic* gameStatistic)
    : _interstitialSystem(std::move(interstitialSystem)), _rewardedSystem(std::move(rewardedSystem)), _bannerSystem(std::move(bannerSystem)),
      _gameStatistic(gameStatistic), _adsLimiter(adsLimiter) {
    _isInterEnabled = _isBannerEnabled = _isRewardedEnabled = true;
    EventsObserver& bus = EventsObserver::Instance();
    _subscriptionShownToken = bus.SubscribeToEvent(SUBSCRIPTION_SHOWN, [this](EventPayload* payload) { OnSubscriptionShown(payload); });
    _subscriptionHiddenToken = bus.SubscribeToEvent(SUBSCRIPTION_HIDDEN, [this](EventPayload* payload) { OnSubscriptionHidden(payload); });
}

// The bus handlers capture this object, so both subscriptions must be gone before its memory is
// released.
AdManager::~AdManager() {
    EventsObserver& bus = EventsObserver::Instance();
    bus.UnsubscribeFromEvent(SUBSCRIPTION_SHOWN, _subscriptionShownToken);
    bus.UnsubscribeFromEvent(SUBSCRIPTION_HIDDEN, _subscriptionHiddenToken);
}

void AdManager::SetImplementation(std::shared_ptr<IInterstial> interImpl, std::shared_ptr<IRewardedAd> rewardedAdImpl,
                                  std::shared_ptr<IBannerAd> bannerAdImpl) {
    _interstitialSystem = std::move(interImpl);
    _rewardedSystem = std::move(rewardedAdImpl);
    _bannerSystem = std::move(bannerAdImpl);
    // On a repeated call the new changer is constructed before the old one is destroyed, because
    // the assignment evaluates its right side first.
    _adsLimiterChanger = std::make_unique<AdsLimiterChanger>();
    // Set last, so the manager does not report ready if creating the changer throws.
    _isReady = true;
}

int AdManager::SessionLevel() const { return _gameStatistic ? _gameStatistic->SessionLevel() : 0; }

// Not const, unlike the two gates below, because CanShowInter can update the stored played time.
bool AdManager::LimiterAllowsInter() { return !_adsLimiter || _adsLimiter->CanShowInter(); }
bool AdManager::LimiterAllowsRewarded() const { return !_adsLimiter || _adsLimiter->CanShowRW(); }
bool AdManager::LimiterAllowsBanner() const { return !_adsLimiter || _adsLimiter->CanShowBanner(); }

void AdManager::ShowInterstitialAd(const std::string& placementId) {
    if (SubscriptionsManager::CanShowSubscription(SessionLevel(), placementId)) return;
    // Asked before the switch, so in played-time mode the stored total is brought up to date even
    // while interstitials are switched off.
    if (!LimiterAllowsInter()) return;
    if (!_isInterEnabled) return;
    // For example, "shop" becomes "ad_interstitial_shop", while an id that already holds the
    // prefix passes unchanged.
    const std::string placement = AdPlacementNameCreator::GetPlacementName(placementId, AdTypes::Interstitial);
    // Raised before the implementation is checked or called, so this event counts accepted
    // requests and does not prove that an ad appeared.
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Request),
                                          EventPayload{{ObservableEventKeys::AdPlacement, placement}});
    WexoGamesLoger::DebugLog("Show Interstitial with placement id = " + placement);
    if (_interstitialSystem) _interstitialSystem->ShowInterstitial(placement);
}

void AdManager::ShowRewardedAd(const std::string& placementId, std::function<void()> rwCompleted, std::function<void()> rwClosed) {
    if (!LimiterAllowsRewarded() || !_isRewardedEnabled) return;
    const std::string placement = AdPlacementNameCreator::GetPlacementName(placementId, AdTypes::Rewarded);
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Request),
                                          EventPayload{{ObservableEventKeys::AdPlacement, placement}});
    WexoGamesLoger::DebugLog("Show Rewarded with placement id = " + placement);
    // Ownership of both callbacks moves to the implementation; this manager keeps no copy and does
    // not call them itself.
    if (_rewardedSystem) _rewardedSystem->ShowRewarded(placement, std::move(rwCompleted), std::move(rwClosed));
}

void AdManager::ShowBanner() {
    if (LimiterAllowsBanner() && _isBannerEnabled && _bannerSystem) _bannerSystem->ShowBanner();
}

// Asks neither the limiter nor the switch, so a visible banner can be removed after either has
// begun to refuse it.
void AdManager::HideBanner() {
    if (_bannerSystem) _bannerSystem->HideBanner();
}

void AdManager::ChangeAdAvailability(AdTypes type, bool isAvaliable) {
    switch (type) {
    case AdTypes::Rewarded:
        _isRewardedEnabled = isAvaliable;
        break;
    case AdTypes::Interstitial:
        _isInterEnabled = isAvaliable;
        break;
    case AdTypes::Banner:
        // Must be set before ShowBanner runs, since that method reads the switch and would refuse
        // on the old value.
        _isBannerEnabled = isAvaliable;
        if (isAvaliable) {
            ShowBanner();
        } else {
            HideBanner();
        }
        break;
    default:
        break;
    }
}

bool AdManager::IsAdAvailable(AdTypes type, const std::string& placementId) {
    switch (type) {
    case AdTypes::Rewarded:
        return _isRewardedEnabled && _rewardedSystem && _rewardedSystem->IsRewardedAvailable(placementId) && LimiterAllowsRewarded();
    case AdTypes::Interstitial:
        // The limiter comes last, so its possible write of the played time is skipped when an
        // earlier check fails. The offer rule is not part of this answer: ShowInterstitialAd can
        // still give way to an offer after a true result here.
        return _isInterEnabled && _interstitialSystem && _interstitialSystem->IsInterAvailable(placementId) && LimiterAllowsInter();
    case AdTypes::Banner:
        return _isBannerEnabled && _bannerSystem && _bannerSystem->IsBannerAvailable(placementId) && LimiterAllowsBanner();
    default:
        return false;
    }
}

void AdManager::OnSubscriptionShown(EventPayload* payload) {
    // The banner stays up unless the event explicitly asks for it to be hidden.
    if (payload::GetBool(payload, ObservableEventKeys::HideBanner, false)) HideBanner();
}

void AdManager::OnSubscriptionHidden(EventPayload*) {
    // An offer closing while another one takes its place leaves the banner hidden.
    const SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    if (subscriptions && subscriptions->IsSubscriptionShowing()) return;
    // Goes through the normal gates, so a banner that was switched off while the offer was open
    // does not come back.
    ShowBanner();
}

} // namespace game
