#pragma once

#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/PurchaseUtils.h"

#include "engine/signals/Signal.h"

#include <memory>
#include <optional>
#include <vector>

namespace game {

class IStoreEventListener;
class ProductDataCatalog;
class SubscriptionCatalog;

// The base of store start-ups in the start-up list.
class PurchaseInit : public ISDKInit {
public:
    static constexpr const char* IAP_CATALOG_PATH = PurchaseUtils::IAP_CATALOG_PATH;
    static constexpr const char* SUBSCRIPTION_CATALOG_PATH = PurchaseUtils::SUBSCRIPTION_CATALOG_PATH;

    // True once this start-up's store has started.
    bool IsPurchaseInitialized() const { return _isPurchaseInitialized; }
    // Raised when this start-up's store has started.
    engine::Signal<> OnPurchaseInit;

    // The store callback listener that start-up hands to the store-handler factory.
    virtual std::shared_ptr<IStoreEventListener> GetStoreListener() = 0;

    // The product catalogue; null (logged) when missing.
    ProductDataCatalog* Catalog() const { return PurchaseUtils::Catalog(); }
    // The subscription catalogue; null (logged) when missing.
    class SubscriptionCatalog* SubscriptionCatalog() const { return PurchaseUtils::SubscriptionCatalog(); }
    // Both forms merge the loaded catalogues afresh; the arguments of the second are not read.
    std::optional<std::vector<ProductData>> MergeSubsciptionsIntoCatalog() const { return PurchaseUtils::GetFullCatalog(); }
    std::optional<std::vector<ProductData>> MergeSubsciptionsIntoCatalog(const ProductDataCatalog*, const class SubscriptionCatalog*) const {
        return PurchaseUtils::GetFullCatalog();
    }

protected:
    bool _isPurchaseInitialized = false;
};

} // namespace game
