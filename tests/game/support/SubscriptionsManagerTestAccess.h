#pragma once

#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"

#include <utility>
#include <vector>

namespace game {

// What tests set on the subscriptions manager in place of its catalogue asset.
struct SubscriptionsManagerTestAccess {
    // Replaces the catalogue read at construction.
    static void SetCatalogue(SubscriptionsManager& manager, std::vector<SubscriptionData> entries) {
        manager._subscriptionCatalog.Subscriptions = std::move(entries);
    }
};

} // namespace game
