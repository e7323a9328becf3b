#pragma once

#include <optional>
#include <string>
#include <utility>

namespace game {

// The analytics context of the offer shown last or the subscription purchase started last, which the
// purchase reports carry.
struct SubscriptionAnalyticsData {
    std::string Sku;
    std::string Placement;
    std::string ViewName;
    int ScreenShowCount = 0;
    // None in a record made without one.
    std::optional<std::string> Id;

    SubscriptionAnalyticsData() = default;
    SubscriptionAnalyticsData(std::string sku, std::string placement, std::string viewName, int screenShowCount, std::string id)
        : Sku(std::move(sku)), Placement(std::move(placement)), ViewName(std::move(viewName)), ScreenShowCount(screenShowCount), Id(std::move(id)) {}
};

} // namespace game
