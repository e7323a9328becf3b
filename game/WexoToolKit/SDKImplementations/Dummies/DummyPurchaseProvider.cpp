/*
 * Plays a store without one: a purchase is granted within the call, with fixed made-up details,
 * and no purchase is remembered.
 */
#include "game/WexoToolKit/SDKImplementations/Dummies/DummyPurchaseProvider.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"

namespace game {

// The failure callback is unnamed because no path here calls it; the id is not checked, so an
// unknown one succeeds too.
void DummyPurchaseProvider::BuyProduct(const std::string& productId, ProductCallback onSuccess, ProductCallback) {
    if (onSuccess) onSuccess(ProductData(productId, ProductType::Consumable));
    // Only the record and the id vary between purchases, so two purchases of one product carry the
    // same transaction id.
    EventPayload payload{{ObservableEventKeys::PurchaseProductData, ProductData(productId, ProductType::Consumable)},
                         {ObservableEventKeys::PurchaseType, std::string("Product")},
                         {ObservableEventKeys::PurchaseCurrencyCode, std::string("USD")},
                         {ObservableEventKeys::PurchasePrice, DUMMY_PRICE},
                         {ObservableEventKeys::PurchaseReceipt, std::string("DummyReceipt")},
                         {ObservableEventKeys::PurchaseTransactionID, std::string("DummyTransactionId")},
                         {ObservableEventKeys::PurchaseProductId, productId}};
    EventsObserver::Instance().RaiseEvent(EnumName(PurchaseActions::PurchaseSuccess), &payload);
}

void DummyPurchaseProvider::RestorePurchases(std::function<void(bool, const std::string&)> callback) {
    if (callback) callback(true, std::string());
}

// Each id reads as a consumable, even though IsSubscriptionActive answers true for it.
std::optional<ProductData> DummyPurchaseProvider::GetProductData(const std::string& productId) {
    return ProductData(productId, ProductType::Consumable);
}

} // namespace game
