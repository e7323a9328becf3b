#pragma once

#include "engine/async/Task.h"

#include <string>

namespace game {

class SubscriptionsManager;

// The downloadable offer screens. No offer-screen server is connected in this edition yet: preparing
// and fetching complete at once, and every view is the first of its wheel.
class RemoteSubInit {
public:
    explicit RemoteSubInit(SubscriptionsManager* subscriptionsManager) : _subscriptionsManager(subscriptionsManager) {}

    engine::Task<void> InitializeAsync() { return engine::CompletedTask(); }
    // Fetches the main offer screen.
    engine::Task<void> DownloadAsync() { return engine::CompletedTask(); }
    // The rotating variant index of an offer view.
    int GetWheelIndex(const std::string& subscriptionId, const std::string& viewName) const;

private:
    SubscriptionsManager* _subscriptionsManager = nullptr;
};

} // namespace game
