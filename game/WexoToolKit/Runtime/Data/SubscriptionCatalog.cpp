#include "game/WexoToolKit/Runtime/Data/SubscriptionCatalog.h"

#include "engine/assets/AssetReader.h"

namespace game {

void SubscriptionFallbackData::Deserialize(const engine::AssetReader& reader) {
    reader.Read("Sku", Sku);
    reader.Read("ParentSku", ParentSku);
}

void SubscriptionCatalogEntry::Deserialize(const engine::AssetReader& reader) {
    reader.Read("Id", Id);
    reader.Read("Sku", Sku);
    reader.Read("ParentSku", ParentSku);
    reader.Read("FallbackSkus", FallbackSkus);
}

void SubscriptionCatalog::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("Subscriptions", Subscriptions);
}

} // namespace game
