/*
 * Ties asset type names to their C++ types in the engine's registry, for the two catalogues that
 * PurchaseUtils loads and for the store sandbox's settings.
 */
#include "game/WexoToolKit/Runtime/Core/Purchases/PurchasesSetup.h"

#include "game/WexoToolKit/Runtime/Data/ProductDataCatalog.h"
#include "game/WexoToolKit/Runtime/Data/SubscriptionCatalog.h"

#include "sdk/StoreSandbox.h"

#include "engine/assets/AssetRegistry.h"

namespace game {

void RegisterPurchases() {
    engine::AssetRegistry::RegisterType<ProductDataCatalog>("ProductDataCatalog");
    engine::AssetRegistry::RegisterType<SubscriptionCatalog>("SubscriptionCatalog");
    engine::AssetRegistry::RegisterType<sdk::StoreSandboxSettings>("StoreSandboxSettings");
}

} // namespace game
