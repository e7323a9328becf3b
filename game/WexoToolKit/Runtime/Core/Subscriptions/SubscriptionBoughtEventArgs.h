#pragma once

#include <string>

namespace game {

// A subscription bought in this run: its toolkit id and the store product id that was bought.
struct SubscriptionBoughtEventArgs {
    std::string Id;
    std::string Sku;
};

} // namespace game
