/*
 * Forwards a shop purchase to the toolkit's purchase manager and narrows its answer to one of two
 * callbacks without arguments. The product data the manager passes back is dropped, so the caller
 * learns only which of the two outcomes was reported.
 */
#include "game/Scripts/UI/Shop/IShopProductPurchase.h"

#include "game/Components/PurchaseableEntities/PurchaseableEntitiesUtils.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/log/Log.h"

namespace game {

void ToolkitShopProductPurchase::RequestPurchase(const std::string& productId, std::function<void()> onSuccess,
                                                 std::function<void()> onFailure) {
    PurchaseManager* purchases = WexoToolKit::Instance().PurchaseManager();
    if (!purchases) {
        engine::Log::Warning("[ToolkitShopProductPurchase] No purchase manager; {0} is not bought", productId);
        // This runs before RequestPurchase returns, so the caller's state must be ready for it.
        if (onFailure) onFailure();
        return;
    }
    purchases->BuyProduct(
        PurchaseableEntitiesUtils::GetProductId(productId),
        [onSuccess = std::move(onSuccess)](const std::optional<ProductData>&) {
            if (onSuccess) onSuccess();
        },
        [onFailure = std::move(onFailure)](const std::optional<ProductData>&) {
            if (onFailure) onFailure();
        });
}

} // namespace game
