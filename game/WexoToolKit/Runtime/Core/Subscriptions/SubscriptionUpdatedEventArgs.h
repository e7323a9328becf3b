#pragma once

#include <string>
#include <utility>

namespace game {

// A subscription became active (bought, restored or found active at start-up), by its toolkit id.
struct SubscriptionUpdatedEventArgs {
    std::string Id;
    bool IsActive = false;

    SubscriptionUpdatedEventArgs(std::string id, bool isActive) : Id(std::move(id)), IsActive(isActive) {}
};

} // namespace game
