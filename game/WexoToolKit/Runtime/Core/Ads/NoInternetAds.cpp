/*
 * Stands in for real ads in two ways. The NoInternet classes log most calls and refuse, while the
 * dummy answers a show at once by raising the same events on the observer bus that tell listeners
 * an ad was watched. Everything runs synchronously inside the call.
 */
#include "game/WexoToolKit/Runtime/Core/Ads/NoInternetAds.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

namespace {

void Note(const std::string& call, const std::string& argument = {}) { WexoGamesLoger::DebugLog("[NoInternet] " + call + " " + argument); }

// Event names are built from the ad type and the action, so one routine serves interstitial and
// rewarded ads. Shown is raised before Hidden, and the availability status comes last.
void RaiseWatched(AdTypes type, const std::string& placement) {
    // One local payload goes by address to all three events, so a listener must not keep the
    // pointer after it returns.
    EventPayload payload{{ObservableEventKeys::AdPlacement, placement},
                         {ObservableEventKeys::AdAvailabilityStatus, true},
                         {ObservableEventKeys::AdWatchResult, AdActionsEnum::Watched}};
    EventsObserver& bus = EventsObserver::Instance();
    bus.RaiseEvent(EventsNameCreator::GetName(type, AdActionsEnum::Shown), &payload);
    bus.RaiseEvent(EventsNameCreator::GetName(type, AdActionsEnum::Hidden), &payload);
    bus.RaiseEvent(EventsNameCreator::GetName(type, AdActionsEnum::AvailabilityStatus), &payload);
}

} // namespace

void NoInternetInterstitial::ShowInterstitial(const std::string& placement) { Note("ShowInterstitial", placement); }

bool NoInternetInterstitial::IsInterAvailable(const std::string& placement) {
    Note("IsInterAvailable", placement);
    return false;
}

// The two callbacks are left unnamed because they are dropped here; a caller must not wait for
// either.
void NoInternetRewarded::ShowRewarded(const std::string& placement, std::function<void()>, std::function<void()>) {
    Note("ShowRewarded", placement);
}

bool NoInternetRewarded::IsRewardedAvailable(const std::string& placement) {
    Note("IsRewardedAvailable", placement);
    return false;
}

void NoInternetBanner::ShowBanner() { Note("ShowBanner"); }

void NoInternetBanner::HideBanner() { Note("HideBanner"); }

bool NoInternetBanner::IsBannerAvailable(const std::string& placement) {
    Note("IsBannerAvailable", placement);
    return false;
}

void DummyAdsImplementation::ShowInterstitial(const std::string& placement) { RaiseWatched(AdTypes::Interstitial, placement); }

void DummyAdsImplementation::ShowRewarded(const std::string& placement, std::function<void()> completed, std::function<void()> closed) {
    // Either callback may be empty, and calling an empty std::function throws, hence the checks.
    // Both have finished before any listener hears of the ad.
    if (closed) closed();
    if (completed) completed();
    RaiseWatched(AdTypes::Rewarded, placement);
}

} // namespace game
