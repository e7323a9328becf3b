/*
 * Asks the toolkit's purchase manager about ownership on each call, keeping no answer of its own,
 * and passes purchases on to the store. The public methods validate the parameters first, because
 * StoreOwns reads them unchecked.
 */
#include "game/Components/PurchaseableEntities/Processors/NonConsumablePurchaseProcessor.h"

#include "game/Components/PurchaseableEntities/PurchaseableEntitiesUtils.h"
#include "game/Components/PurchaseableEntities/StorePurchases.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

namespace game {

bool NonConsumablePurchaseProcessor::StoreOwns() const {
    const class PurchaseManager* purchases = WexoToolKit::Instance().PurchaseManager();
    // Without a purchase manager the product reads as not owned, so CanPurchase then answers true.
    return purchases && purchases->IsProductPurchased(PurchaseableEntitiesUtils::GetProductId(Parameters().productId));
}

bool NonConsumablePurchaseProcessor::CanPurchase() { return ValidateParameters() && !StoreOwns(); }

// Not the plain opposite of CanPurchase: without parameters both answer false.
bool NonConsumablePurchaseProcessor::IsPurchased() { return ValidateParameters() && StoreOwns(); }

void NonConsumablePurchaseProcessor::TryPurchase(Callback onSuccess, Callback onFail, const std::string&) {
    if (!ValidateParameters()) {
        Call(onFail);
        return;
    }
    StorePurchases::BuyProduct(PurchaseableEntitiesUtils::GetProductId(Parameters().productId), StorePurchases::WrapProduct(std::move(onSuccess)),
                               StorePurchases::WrapProduct(std::move(onFail)));
}

} // namespace game
