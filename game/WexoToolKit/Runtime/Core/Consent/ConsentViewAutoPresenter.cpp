/*
 * Decides after each "Win" or "Fail" on the bus whether the consent dialog opens now, later or not
 * at all. TryShow first asks CanPresent, then looks for a subscription offer due at the same
 * moment. Without one it calls Show directly; otherwise it subscribes to the offer's end, and that
 * signal calls Show.
 */
#include "game/WexoToolKit/Runtime/Core/Consent/ConsentViewAutoPresenter.h"

#include "game/WexoToolKit/Runtime/Core/Consent/ConsentShowRules.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/MonetisationManager.h"
#include "game/WexoToolKit/Runtime/Core/Statistics/GameStatistic.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/LocalTime.h"
#include "engine/core/Time.h"

#include <cmath>

namespace game {

ConsentViewAutoPresenter::ConsentViewAutoPresenter(MonetisationManager* monetisationManager) : _monetisationManager(monetisationManager) {
    // Puts midnight on the unscaled clock, so that clock minus this value gives the seconds since
    // midnight. Built at 10:00:00 with the clock at 5, it holds 5 - 36000 = -35995.
    _lastShowTime = engine::Time::unscaledTime() - engine::LocalTime::SecondsSinceMidnight();
    SubscribeToEvents();
}

ConsentViewAutoPresenter::~ConsentViewAutoPresenter() { UnSubscribeFromEvents(); }

void ConsentViewAutoPresenter::SubscribeToEvents() {
    EventsObserver& bus = EventsObserver::Instance();
    _winToken = bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Win), [this](EventPayload* payload) { TryShow(payload); });
    _failToken = bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Fail), [this](EventPayload* payload) { TryShow(payload); });
}

void ConsentViewAutoPresenter::UnSubscribeFromEvents() {
    EventsObserver& bus = EventsObserver::Instance();
    bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Win), _winToken);
    bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Fail), _failToken);
    _winToken = _failToken = 0;
    StopWaiting();
}

bool ConsentViewAutoPresenter::CanPresent() const {
    if (!_monetisationManager || _monetisationManager->IsConsentApplyed()) return false;
    const GameStatistic* statistic = _monetisationManager->gameStatistic();
    const int sessionLevel = statistic ? statistic->SessionLevel() : 0;
    // Without a statistic both counts are 0, and the launch check below then refuses, since m is
    // at least 1 once its own test has passed.
    const int launchCount = statistic ? statistic->LaunchCount() : 0;
    const int n = ConsentShowRules::Level();
    // The test for n <= 0 must come first, as it keeps the remainder from dividing by zero. With n
    // = 3, levels 3 and 6 pass and 4 does not; level 0 passes for every positive n.
    if (n <= 0 || sessionLevel % n != 0) return false;
    const int m = ConsentShowRules::Session();
    if (m <= 0 || launchCount < m) return false;
    const int c = ConsentShowRules::Cooldown();
    // The fraction is cut off and the comparison is strict: with c = 60, an elapsed 60.9 seconds
    // counts as 60 and is refused, while 61 passes.
    const int elapsed = static_cast<int>(std::trunc(engine::Time::unscaledTime() - _lastShowTime));
    return c >= 0 && c < elapsed;
}

void ConsentViewAutoPresenter::TryShow(EventPayload*) {
    // Passing this check also proves that _monetisationManager is set, which the statistic lookup
    // below relies on.
    if (!CanPresent()) return;
    SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    const GameStatistic* statistic = _monetisationManager->gameStatistic();
    const int sessionLevel = statistic ? statistic->SessionLevel() : 0;
    if (!subscriptions || subscriptions->IsSubscriptionActive("subscription_main") ||
        !SubscriptionsManager::CanShowSubscription(sessionLevel, "before_level")) {
        Show();
        return;
    }
    // A further win or fail during the wait keeps the first subscription, so one offer's end opens
    // the dialog once.
    if (_waitToken) return;
    _waitingOn = subscriptions;
    // Show runs straight from the signal; the conditions of CanPresent are not checked again at
    // that point.
    _waitToken = subscriptions->OnSubscriptionRequestShowEnded.Subscribe([this] { Show(); });
}

void ConsentViewAutoPresenter::StopWaiting() {
    // The toolkit ends the consent manager before the subscription manager, so the one waited on is alive.
    if (_waitToken && _waitingOn) _waitingOn->OnSubscriptionRequestShowEnded.Unsubscribe(_waitToken);
    _waitToken = 0;
    _waitingOn = nullptr;
}

void ConsentViewAutoPresenter::Show() {
    // Dropping the subscription first keeps a later offer's end from opening the dialog again.
    StopWaiting();
    if (_monetisationManager) _monetisationManager->ShowConsent("before_level");
}

} // namespace game
