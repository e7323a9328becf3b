#pragma once

#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace engine {
class AssetReader;
}

namespace game {

// An older store product that still counts for a subscription.
struct SubscriptionFallbackData {
    std::string Sku;
    std::string ParentSku;

    void Deserialize(const engine::AssetReader& reader);
};

// One subscription of the catalogue: its toolkit id, its store products and the ad switches an active
// subscription brings. The offer screens are not kept here so far.
struct SubscriptionCatalogEntry {
    std::string Id;
    std::string Sku;
    // The parent product on a store that groups subscriptions.
    std::string ParentSku;
    std::vector<SubscriptionFallbackData> FallbackSkus;
    // An active subscription switches interstitials off.
    bool DisableInter = false;
    // An active subscription switches the banner off.
    bool DisableBanner = false;
    // An active subscription puts the less-ads limiter in force.
    bool LessAds = false;

    void Deserialize(const engine::AssetReader& reader);
};

// The subscriptions the app sells (resource "ToolkitDataFiles/SubscriptionDataCatalog"), in order.
class SubscriptionCatalog : public engine::Asset {
public:
    std::vector<SubscriptionCatalogEntry> Subscriptions;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
