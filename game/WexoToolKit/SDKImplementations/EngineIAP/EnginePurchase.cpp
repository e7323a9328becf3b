/*
 * Runs in-app purchases against the store client, from the request to the grant or the failure.
 * BuyProduct records one pending purchase with its callbacks and asks the store; the answer
 * returns through the listener, to ProcessPurchase or RaisePurchaseFailure. ProcessPurchase checks
 * the signature, then looks for an earlier grant, then tells the pending purchase from one that no
 * call is waiting for. The latter goes to the unfinished handler, and what is not granted waits in
 * _unfinished for RetryUnfinishedPurchases.
 */
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EnginePurchase.h"

#include "game/WexoToolKit/Runtime/Core/Purchases/GrantedPurchases.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/NoInternetPurchases.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineIAPUtils.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EnginePurchaseExtensions.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineStoreListener.h"

#include "engine/log/Log.h"

namespace game {

EnginePurchase::EnginePurchase(std::shared_ptr<sdk::StoreController> controller, std::shared_ptr<EnginePurchaseExtensions> extensions,
                               std::shared_ptr<EngineStoreListener> storeListener)
    : _storeController(std::move(controller)), _extensions(std::move(extensions)), _storeListener(std::move(storeListener)) {
    // The listener must not be null. The processor is a single slot, so a listener serves one
    // EnginePurchase at a time.
    _storeListener->PurchaseProcessor = [this](const sdk::PurchaseEvent& purchaseEvent) { return ProcessPurchase(purchaseEvent); };
    _failureToken = _storeListener->OnPurchaseFailure.Subscribe(
        [this](const sdk::PurchaseFailureDescription& description) { RaisePurchaseFailure(description); });
}

// The listener is shared and may live on, so both of its ways back to this object are cut.
EnginePurchase::~EnginePurchase() {
    _storeListener->PurchaseProcessor = nullptr;
    _storeListener->OnPurchaseFailure.Unsubscribe(_failureToken);
}

void EnginePurchase::BuyProduct(const std::string& productId, ProductCallback onSuccess, ProductCallback onFailure) {
    WexoGamesLoger::DebugLog("[EnginePurchase] BuyProduct: " + productId);
    // There is one pending slot: buying B while A is open replaces A's id and callbacks, and a
    // later success for A takes the unfinished route.
    _onPurchaseFailure = std::move(onFailure);
    _onPurchaseSuccess = std::move(onSuccess);
    _purchaseProcessStarted = true;
    _processingPurchaseId = productId;
    // Gives each call its own number, by which CompletePending notices a purchase started from
    // inside a callback.
    ++_pendingNumber;
    const sdk::StoreProduct* product = GetProduct(productId);
    // Consumable is only the name announced for a product the store does not list; the request is
    // still made.
    const ProductType type = product ? EngineIAPUtils::ToWexoType(product->definition.type) : ProductType::Consumable;
    PurchaseStarted.Invoke(productId, EnumName(type));
    _storeController->InitiatePurchase(productId);
}

// Complete tells the store that the transaction is finished; Pending keeps it open until
// ConfirmPendingPurchase.
sdk::PurchaseProcessingResult EnginePurchase::ProcessPurchase(const sdk::PurchaseEvent& purchaseEvent) {
    const sdk::StoreProduct& product = purchaseEvent.purchasedProduct;
    const std::string& productId = product.definition.id;
    WexoGamesLoger::DebugLog("[EnginePurchase] Purchase success: " + productId + " has receipt " + (product.hasReceipt ? "True" : "False"));
    if (!_validator.IsValid(product.receipt, product.signature)) {
        Refuse(product);
        return sdk::PurchaseProcessingResult::Complete;
    }
    // A transaction delivered again has its state saved and its success reported, but neither the
    // caller's action nor the unfinished handler runs, so the goods are not given twice.
    if (GrantedPurchases::Contains(product.transactionID)) {
        engine::Log::Info("[EnginePurchase] {} ({}) was granted before; it is not granted again", productId, product.transactionID);
        ProductStateSaveLoader::SaveProductState(GetProductData(productId), true);
        _storeListener->OnPurchaseSuccess.Invoke(purchaseEvent);
        return sdk::PurchaseProcessingResult::Complete;
    }
    // Both parts are needed: while "gems" is being bought, an arriving "no_ads" takes the
    // unfinished route and leaves "gems" open.
    if (_purchaseProcessStarted && productId == _processingPurchaseId) {
        CompletePending(purchaseEvent);
        return sdk::PurchaseProcessingResult::Complete;
    }
    if (GrantUnfinished(purchaseEvent)) return sdk::PurchaseProcessingResult::Complete;
    engine::Log::Info("[EnginePurchase] {} ({}) is kept with the store until it can be granted", productId, product.transactionID);
    // Kept because RetryUnfinishedPurchases can confirm only the events stored here.
    _unfinished.push_back(purchaseEvent);
    return sdk::PurchaseProcessingResult::Pending;
}

void EnginePurchase::CompletePending(const sdk::PurchaseEvent& purchaseEvent) {
    const sdk::StoreProduct& product = purchaseEvent.purchasedProduct;
    // Lowered before the callback, so that a BuyProduct made inside it can raise the flag again
    // and keep it raised.
    _purchaseProcessStarted = false;
    const std::optional<ProductData> record = GetProductData(product.definition.id);
    // Copied because a BuyProduct inside the callback overwrites the member while it runs.
    const ProductCallback onSuccess = _onPurchaseSuccess;
    // If this is purchase 4 and the callback buys again, the number becomes 5 and the new pending
    // state is kept; if it is still 4, the state is cleared.
    const unsigned pending = _pendingNumber;
    GrantedPurchases::Grant(product.transactionID, product.definition.id, [&] {
        ProductStateSaveLoader::SaveProductState(record, true);
        if (onSuccess) onSuccess(record);
        return true;
    });
    // A purchase started from inside the caller's action keeps its own callbacks.
    if (_pendingNumber == pending) ClearPending();
    _storeListener->OnPurchaseSuccess.Invoke(purchaseEvent);
}

// Tries to grant a purchase that no open BuyProduct call claims. On false nothing is reported, and
// the caller must keep the event.
bool EnginePurchase::GrantUnfinished(const sdk::PurchaseEvent& purchaseEvent) {
    const sdk::StoreProduct& product = purchaseEvent.purchasedProduct;
    const std::optional<ProductData> record = GetProductData(product.definition.id);
    if (!record || !_unfinishedHandler) return false;
    const bool granted = GrantedPurchases::Grant(product.transactionID, product.definition.id, [&] {
        // The handler decides first, so a purchase it turns down is not saved as owned.
        if (!_unfinishedHandler(*record)) return false;
        ProductStateSaveLoader::SaveProductState(record, true);
        return true;
    });
    if (!granted) return false;
    engine::Log::Info("[EnginePurchase] The unfinished purchase of {} ({}) is granted", product.definition.id, product.transactionID);
    _storeListener->OnPurchaseSuccess.Invoke(purchaseEvent);
    return true;
}

void EnginePurchase::RetryUnfinishedPurchases() {
    std::vector<sdk::PurchaseEvent> waiting;
    // Emptied first, because events that still cannot be granted are pushed back during the loop.
    // With A, B and C waiting and B turned down, A and C are confirmed and only B remains.
    waiting.swap(_unfinished);
    for (const sdk::PurchaseEvent& purchaseEvent : waiting) {
        if (GrantUnfinished(purchaseEvent)) {
            // Confirmed only after the grant; the other order would close a transaction whose
            // goods were turned down.
            _storeController->ConfirmPendingPurchase(purchaseEvent.purchasedProduct);
        } else {
            _unfinished.push_back(purchaseEvent);
        }
    }
}

void EnginePurchase::Refuse(const sdk::StoreProduct& product) {
    engine::Log::Error("[EnginePurchase] The receipt of {} ({}) does not carry the store's signature; the purchase is refused", product.definition.id,
                       product.transactionID);
    // This class listens to the same signal, so refusing the product being bought comes back
    // through RaisePurchaseFailure, which calls the caller's failure action.
    _storeListener->OnPurchaseFailure.Invoke(
        sdk::PurchaseFailureDescription{product.definition.id, sdk::PurchaseFailureReason::SignatureInvalid, "The receipt's signature is not valid"});
}

void EnginePurchase::RaisePurchaseFailure(const sdk::PurchaseFailureDescription& description) {
    WexoGamesLoger::DebugLog("[EnginePurchase] Purchase failure: " + description.productId);
    // A failure of another product than the one being bought leaves that purchase open.
    if (!_purchaseProcessStarted || description.productId != _processingPurchaseId) return;
    _purchaseProcessStarted = false;
    // Read before ClearPending empties the id.
    const std::optional<ProductData> record = GetProductData(_processingPurchaseId);
    const ProductCallback onFailure = _onPurchaseFailure;
    // Cleared before the action runs, so a new purchase started inside it keeps its own id and
    // callbacks.
    ClearPending();
    if (onFailure) onFailure(record);
}

// Leaves _purchaseProcessStarted alone; both callers lower it beforehand.
void EnginePurchase::ClearPending() {
    _processingPurchaseId.clear();
    _onPurchaseSuccess = nullptr;
    _onPurchaseFailure = nullptr;
}

const sdk::StoreProduct* EnginePurchase::GetProduct(const std::string& productId) const {
    return _storeController ? _storeController->WithID(productId) : nullptr;
}

sdk::SubscriptionManager EnginePurchase::CreateSubscriptionManager(const std::string&, const sdk::StoreProduct& product) const {
    return sdk::SubscriptionManager(product);
}

bool EnginePurchase::IsProductExists(const std::string& productId) {
    // The store's own id is accepted here too, whereas GetProduct looks up by WithID alone.
    return _storeController && (_storeController->WithStoreSpecificID(productId) || _storeController->WithID(productId));
}

bool EnginePurchase::IsProductAvailable(const std::string& productId) {
    const sdk::StoreProduct* product = GetProduct(productId);
    return product && product->availableToPurchase;
}

// A receipt is enough for a non-consumable, a subscription must also be active now, and a
// consumable does not count as owned.
bool EnginePurchase::IsPurchased(const std::string& productId) {
    const sdk::StoreProduct* product = GetProduct(productId);
    if (!product) return false;
    switch (product->definition.type) {
    case sdk::StoreProductType::NonConsumable: return product->hasReceipt;
    case sdk::StoreProductType::Subscription: return IsSubscriptionActive(productId);
    case sdk::StoreProductType::Consumable: return false;
    }
    return false;
}

bool EnginePurchase::IsSubscriptionActive(const std::string& productId) {
    const sdk::StoreProduct* product = GetProduct(productId);
    if (!product) return false;
    if (product->definition.type != sdk::StoreProductType::Subscription) {
        WexoGamesLoger::DebugLog("[EnginePurchase] IsSubscriptionActive: " + productId + " is " + EnumName(product->definition.type));
        return false;
    }
    if (!product->hasReceipt) return false;
    const std::optional<sdk::SubscriptionInfo> info = CreateSubscriptionManager(productId, *product).getSubscriptionInfo();
    if (!info) {
        WexoGamesLoger::DebugLog("Subscription Info is null. Product Id: " + productId);
        return false;
    }
    // The answer is a SubscriptionResult, not a bool; any value but True counts as inactive.
    return info->isSubscribed() == sdk::SubscriptionResult::True;
}

void EnginePurchase::RestorePurchases(std::function<void(bool, const std::string&)> callback) {
    // Without extensions the callback is answered with false at once; otherwise it is handed on to
    // them.
    if (!_extensions) {
        if (callback) callback(false, "No store extension");
        return;
    }
    _extensions->RestorePurchases(std::move(callback));
}

// Gives nothing for an empty id, a missing controller or a product the store does not list.
std::optional<ProductData> EnginePurchase::GetProductData(const std::string& productId) {
    if (productId.empty()) return std::nullopt;
    return EngineIAPUtils::ToProductData(GetProduct(productId));
}

} // namespace game
