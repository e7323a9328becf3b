#include "game/Components/PurchaseableEntities/PurchaseableEntitiesUtils.h"

#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/Application.h"
#include "engine/log/Log.h"

namespace game {

std::string PurchaseableEntitiesUtils::GetProductId(const std::string& productName) {
    return engine::Application::identifier() + "_" + productName;
}

ProductData PurchaseableEntitiesUtils::GetProductData(const std::string& productName, ProductType type) {
    // Subscriptions are sold under their toolkit id, which is also their store id while no
    // subscription catalogue maps ids to other SKUs.
    const std::string sku = type == ProductType::Subscription ? productName : GetProductId(productName);
    if (const class PurchaseManager* purchases = WexoToolKit::Instance().PurchaseManager()) {
        if (std::optional<ProductData> record = purchases->GetProductData(sku)) return *record;
    }
    engine::Log::Error("Product data not found for product id: {} so create mock object", productName);
    ProductData standBy;
    standBy.productId = productName;
    standBy.type = ProductType::Consumable;
    return standBy;
}

} // namespace game
