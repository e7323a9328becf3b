/*
 * Simulates ads by switching panels of one shared mock view and raising ad events on the observer.
 * For interstitial and rewarded ads the view is fetched first, the availability result is raised,
 * and the closing work is then left in the view's callbacks, which its buttons run later. Banner
 * calls need no callback and raise their event at once.
 */
#include "game/WexoToolKit/SDKImplementations/Mocks/MockAds.h"

#include "game/WexoToolKit/Runtime/Core/ApplicationStatus.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockViewFactory.h"

namespace game {

namespace {

// The event name is built from the pair, so Banner with Shown gives "BannerShown".
void Raise(AdTypes type, AdActionsEnum action, EventPayload payload) {
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(type, action), std::move(payload));
}

EventPayload PlacementPayload(const std::string& placement) { return {{ObservableEventKeys::AdPlacement, placement}}; }

} // namespace

MockAdsView* MockAds::AdsView() {
    // Checked on each call, so a view that has been destroyed is made again on the next use.
    if (!_adsView.IsAlive())
        _adsView = MakeMockView<MockAdsView>(SDKSettings::Instance().mockViewSettings().MockAdsView, MockAdsView::PREFAB, "MockAds");
    return _adsView.Get();
}

void MockAds::ShowBanner() {
    // Set before the view is fetched: IsBannerVisible and the event follow the request even when
    // no view can be made.
    _isBannerVisible = true;
    if (MockAdsView* view = AdsView()) view->SetBannerView(true);
    Raise(AdTypes::Banner, AdActionsEnum::Shown, {});
}

void MockAds::HideBanner() {
    _isBannerVisible = false;
    if (MockAdsView* view = AdsView()) view->SetBannerView(false);
    Raise(AdTypes::Banner, AdActionsEnum::Hidden, {});
}

void MockAds::ShowInterstitial(const std::string& placement) {
    MockAdsView* view = AdsView();
    if (view) view->SetInterstitialView(true);
    const bool available = IsAdAvaliable(AdTypes::Interstitial, placement);
    // Raised for both results, so listeners also learn of a refused show.
    RaiseAvailability(AdTypes::Interstitial, placement, available);
    if (!available) {
        WexoGamesLoger::DebugLog("[MockAds] Interstitial AD is not available! Placement ID: " + placement);
        return;
    }
    Raise(AdTypes::Interstitial, AdActionsEnum::Shown, PlacementPayload(placement));
    // The placement is captured by value because the reference may not outlive this call, while
    // the button is pressed later. Nothing of this object is captured.
    if (view) view->OnInterstitialClosed = [placement] { Raise(AdTypes::Interstitial, AdActionsEnum::Hidden, PlacementPayload(placement)); };
}

void MockAds::ShowRewarded(const std::string& placement, std::function<void()> completed, std::function<void()> closed) {
    MockAdsView* view = AdsView();
    if (view) view->SetRewardedView(true);
    const bool available = IsAdAvaliable(AdTypes::Rewarded, placement);
    RaiseAvailability(AdTypes::Rewarded, placement, available);
    if (!available) {
        WexoGamesLoger::DebugLog("[MockAds] Rewarded AD is not available! Placement ID: " + placement);
        if (closed) closed();
        return;
    }
    if (!view) {
        // Without a view nobody could close the ad; the caller is not left waiting.
        if (closed) closed();
        return;
    }
    // An empty action is assigned too, which keeps the reward of an earlier show from running for
    // this one.
    view->OnRewardedCompleted = std::move(completed);
    // Takes over the caller's action; the two early exits above have already used it in their own
    // way, so it runs once on each of those paths.
    view->OnRewardedClosed = [placement, closed = std::move(closed)] {
        Raise(AdTypes::Rewarded, AdActionsEnum::Hidden, PlacementPayload(placement));
        if (closed) closed();
    };
}

bool MockAds::IsAdAvaliable(AdTypes type, const std::string&) const {
    // A type outside these three is refused even when the network is reachable.
    const bool known = type == AdTypes::Banner || type == AdTypes::Interstitial || type == AdTypes::Rewarded;
    if (known && ApplicationStatus::IsInternetReachable()) return true;
    WexoGamesLoger::DebugLog("[MockAds] Ad is not available! Type: " + EnumName(type) + " Result: False");
    return false;
}

void MockAds::RaiseAvailability(AdTypes type, const std::string& placement, bool available) {
    Raise(type, AdActionsEnum::AvailabilityStatus,
          {{ObservableEventKeys::AdPlacement, placement}, {ObservableEventKeys::AdAvailabilityStatus, available}});
}

} // namespace game
