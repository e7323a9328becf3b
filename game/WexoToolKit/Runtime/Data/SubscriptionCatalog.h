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

// One subscription of the catalogue: its toolkit id and its store products. Only the fields the store
// configuration reads are kept here so far.
struct SubscriptionCatalogEntry {
    std::string Id;
    std::string Sku;
    // The parent product on a store that groups subscriptions.
    std::string ParentSku;
    std::vector<SubscriptionFallbackData> FallbackSkus;

    void Deserialize(const engine::AssetReader& reader);
};

// The subscriptions the app sells (resource "ToolkitDataFiles/SubscriptionDataCatalog"), in order.
class SubscriptionCatalog : public engine::Asset {
public:
    std::vector<SubscriptionCatalogEntry> Subscriptions;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
