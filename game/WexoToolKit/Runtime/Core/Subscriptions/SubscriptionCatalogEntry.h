#pragma once

#include <string>

namespace game {

// One entry of the subscription catalogue as the ad limiters read it: the toolkit id, the store
// product ids and the ad switches that an active subscription brings.
struct SubscriptionCatalogEntry {
    std::string Id;
    std::string Sku;
    std::string ParentSku;
    bool DisableInter = false;
    bool DisableBanner = false;
    bool LessAds = false;
};

// A subscription bought in this run: its toolkit id and the store product id that was bought.
struct SubscriptionBoughtEventArgs {
    std::string Id;
    std::string Sku;
};

} // namespace game
