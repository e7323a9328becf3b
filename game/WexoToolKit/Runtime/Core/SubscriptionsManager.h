#pragma once

#include "engine/storage/StoredSettings.h"

#include <string>

namespace game {

// Subscription offers and state. Until the store has started, a subscription is active exactly when
// its stored per-product flag is 1.
class SubscriptionsManager {
public:
    bool IsSubscriptionActive(const std::string& subscriptionId) const {
        return engine::StoredSettings::GetInt(subscriptionId, 0) == 1;
    }
};

} // namespace game
