#pragma once

#include "game/WexoToolKit/Runtime/Core/Events/EventPayload.h"

#include "engine/signals/Signal.h"

#include <cstdint>

namespace game {

class MonetisationManager;
class SubscriptionsManager;

// Opens the consent dialog by itself after won and lost levels, under the remote show rules. When a
// before-level subscription offer is due at the same level, the dialog waits for that offer's end.
// Hears "Win" and "Fail" from construction until destruction.
class ConsentViewAutoPresenter {
public:
    // The cool-down counts from the local midnight of the day of construction.
    explicit ConsentViewAutoPresenter(MonetisationManager* monetisationManager);
    ~ConsentViewAutoPresenter();
    ConsentViewAutoPresenter(const ConsentViewAutoPresenter&) = delete;
    ConsentViewAutoPresenter& operator=(const ConsentViewAutoPresenter&) = delete;

    // The bus handler of "Win" and "Fail"; the payload is ignored.
    void TryShow(EventPayload* payload);
    // Consent not applied, the session level a multiple of "bright_show_level_cycle", the launch count
    // at least "bright_launch_session" and more than "bright_show_cd" whole seconds since the midnight.
    bool CanPresent() const;
    // Stops waiting for an offer's end, then shows the dialog at "before_level".
    void Show();
    // True while the dialog waits for a subscription offer to end.
    bool IsWaitingForOffer() const { return _waitToken != 0; }

    void SubscribeToEvents();
    void UnSubscribeFromEvents();

private:
    void StopWaiting();

    MonetisationManager* _monetisationManager = nullptr;
    double _lastShowTime = 0.0;
    std::uint64_t _winToken = 0;
    std::uint64_t _failToken = 0;
    engine::SubscriptionToken _waitToken = 0;
    SubscriptionsManager* _waitingOn = nullptr;
};

} // namespace game
