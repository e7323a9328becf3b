#pragma once

#include <string>
#include <utility>

namespace game {

// An offer screen closed: the store product, its type name, the offer's show count,
// placement and view name, and the toolkit id of the subscription.
struct SubscriptionClosedEventArgs {
    std::string Sku;
    std::string Type;
    int ScreenShowCount = 0;
    std::string Placement;
    std::string ViewName;
    std::string Id;

    SubscriptionClosedEventArgs(std::string sku, std::string type, int screenShowCount, std::string placement, std::string viewName, std::string id)
        : Sku(std::move(sku)), Type(std::move(type)), ScreenShowCount(screenShowCount), Placement(std::move(placement)), ViewName(std::move(viewName)),
          Id(std::move(id)) {}
};

} // namespace game
