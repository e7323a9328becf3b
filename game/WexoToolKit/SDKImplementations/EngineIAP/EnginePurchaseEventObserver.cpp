/*
 * Subscribes to the store listener's signals and re-raises them on the global events bus, under a
 * name made from a PurchaseActions value and with a payload looked up by key. The one piece of
 * state is the started flag: a purchase start sets it, a success report reads it to choose between
 * bought and restored, and success, failure and deferral clear it. The start signal belongs to the
 * purchase object, not the listener, so AddPurchaseStartEvent has to be called after construction;
 * without it successes are raised as restored.
 */
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EnginePurchaseEventObserver.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineIAPUtils.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EnginePurchase.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineStoreListener.h"

namespace game {

namespace {

using Keys = ObservableEventKeys;

// Takes the payload by value so callers can build it in place or move it in, which avoids another
// copy of the receipt and product.
void Raise(PurchaseActions action, EventPayload payload) { EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(action), std::move(payload)); }

} // namespace

EnginePurchaseEventObserver::EnginePurchaseEventObserver(std::shared_ptr<EngineStoreListener> storeListener)
    : _storeListener(std::move(storeListener)) {
    // The handlers capture this, so the tokens are kept for the destructor to remove them before
    // the object goes.
    _successToken = _storeListener->OnPurchaseSuccess.Subscribe([this](const sdk::PurchaseEvent& event) { HandleOnPurchaseSuccess(event); });
    _failureToken = _storeListener->OnPurchaseFailure.Subscribe(
        [this](const sdk::PurchaseFailureDescription& description) { HandleOnPurchaseFailure(description); });
    _deferredToken = _storeListener->OnDeferredPurchase.Subscribe([this](const sdk::StoreProduct& product) { HandleOnDeferredPurchase(product); });
    _processingToken = _storeListener->OnPurchaseProcessing.Subscribe([this](const sdk::PurchaseEvent& event) { HandleOnPurchaseProcessing(event); });
}

EnginePurchaseEventObserver::~EnginePurchaseEventObserver() {
    _storeListener->OnPurchaseSuccess.Unsubscribe(_successToken);
    _storeListener->OnPurchaseFailure.Unsubscribe(_failureToken);
    _storeListener->OnDeferredPurchase.Unsubscribe(_deferredToken);
    _storeListener->OnPurchaseProcessing.Unsubscribe(_processingToken);
    // The lock gives null when the purchase is already gone or was never attached, and then there
    // is no start signal to leave.
    if (std::shared_ptr<EnginePurchase> purchase = _purchase.lock()) purchase->PurchaseStarted.Unsubscribe(_startToken);
}

// Keeps a weak reference, so observing does not prolong the purchase's life. Call it once: there
// is a single token, and a second call would overwrite the one needed to unsubscribe the first.
void EnginePurchaseEventObserver::AddPurchaseStartEvent(const std::shared_ptr<EnginePurchase>& purchase) {
    _purchase = purchase;
    _startToken = purchase->PurchaseStarted.Subscribe(
        [this](const std::string& productId, const std::string& productType) { OnPurchaseStartEvent(productId, productType); });
}

void EnginePurchaseEventObserver::OnPurchaseStartEvent(const std::string& productId, const std::string& productType) {
    // Set before the event goes out, so a bus handler that asks IsPurchaseStarted already gets
    // true.
    _isPurchaseStarted = true;
    Raise(PurchaseActions::PurchaseStarted, EventPayload{{Keys::PurchaseProductId, productId}, {Keys::PurchaseType, productType}});
}

// Leaves the started flag alone, because the listener raises processing before the success report
// that still has to read it.
void EnginePurchaseEventObserver::HandleOnPurchaseProcessing(const sdk::PurchaseEvent& purchaseEvent) {
    Raise(PurchaseActions::PurchaseProcessing,
          EventPayload{{Keys::PurchaseEventArgs, purchaseEvent}, {Keys::PurchaseProductId, purchaseEvent.purchasedProduct.definition.id}});
}

void EnginePurchaseEventObserver::HandleOnPurchaseSuccess(const sdk::PurchaseEvent& purchaseEvent) {
    const sdk::StoreProduct& product = purchaseEvent.purchasedProduct;
    EventPayload payload{{Keys::PurchaseEventArgs, purchaseEvent},
                         {Keys::PurchaseType, EnumName(product.definition.type)},
                         {Keys::PurchaseCurrencyCode, product.metadata.isoCurrencyCode},
                         {Keys::PurchasePrice, product.metadata.localizedPrice},
                         {Keys::PurchaseReceipt, product.receipt},
                         {Keys::PurchaseTransactionID, product.transactionID},
                         {Keys::PurchaseProductId, product.definition.id},
                         {Keys::PurchaseProduct, product},
                         {Keys::PurchasePayouts, EngineIAPUtils::ToProductDataPayout(product.definition.payouts)}};
    // The record is optional, so a bus handler must allow for a payload without the
    // PurchaseProductData key.
    if (std::optional<ProductData> record = EngineIAPUtils::ToProductData(&product)) payload.emplace(Keys::PurchaseProductData, *record);
    // For example, a start followed by two success reports raises PurchaseSuccess for the first,
    // which clears the flag, and PurchaseRestored for the second.
    Raise(_isPurchaseStarted ? PurchaseActions::PurchaseSuccess : PurchaseActions::PurchaseRestored, std::move(payload));
    _isPurchaseStarted = false;
}

void EnginePurchaseEventObserver::HandleOnPurchaseFailure(const sdk::PurchaseFailureDescription& description) {
    Raise(PurchaseActions::PurchaseFailed, EventPayload{{Keys::PurchaseFailureDescription, description}, {Keys::PurchaseProductId, description.productId}});
    // Cleared so that a later success report with no new start counts as restored, not as this
    // failed attempt.
    _isPurchaseStarted = false;
}

void EnginePurchaseEventObserver::HandleOnDeferredPurchase(const sdk::StoreProduct& product) {
    Raise(PurchaseActions::DeferredPurchase, EventPayload{{Keys::PurchaseProductData, product}});
    _isPurchaseStarted = false;
}

} // namespace game
