#include "game/WexoToolKit/SDKImplementations/EngineIAP/EnginePurchase.h"

#include "game/WexoToolKit/Runtime/Core/Purchases/NoInternetPurchases.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineIAPUtils.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EnginePurchaseExtensions.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineStoreListener.h"

namespace game {

EnginePurchase::EnginePurchase(std::shared_ptr<sdk::StoreController> controller, std::shared_ptr<EnginePurchaseExtensions> extensions,
                               std::shared_ptr<EngineStoreListener> storeListener)
    : _storeController(std::move(controller)), _extensions(std::move(extensions)), _storeListener(std::move(storeListener)) {
    _successToken = _storeListener->OnPurchaseSuccess.Subscribe([this](const sdk::PurchaseEvent& purchaseEvent) { RaisePurchaseSuccess(purchaseEvent); });
    _failureToken = _storeListener->OnPurchaseFailure.Subscribe(
        [this](const sdk::PurchaseFailureDescription& description) { RaisePurchaseFailure(description); });
}

EnginePurchase::~EnginePurchase() {
    _storeListener->OnPurchaseSuccess.Unsubscribe(_successToken);
    _storeListener->OnPurchaseFailure.Unsubscribe(_failureToken);
}

void EnginePurchase::BuyProduct(const std::string& productId, ProductCallback onSuccess, ProductCallback onFailure) {
    WexoGamesLoger::DebugLog("[EnginePurchase] BuyProduct: " + productId);
    _onPurchaseFailure = std::move(onFailure);
    _onPurchaseSuccess = std::move(onSuccess);
    _purchaseProcessStarted = true;
    _processingPurchaseId = productId;
    ++_pendingNumber;
    const sdk::StoreProduct* product = GetProduct(productId);
    const ProductType type = product ? EngineIAPUtils::ToWexoType(product->definition.type) : ProductType::Consumable;
    PurchaseStarted.Invoke(productId, EnumName(type));
    _storeController->InitiatePurchase(productId);
}

void EnginePurchase::RaisePurchaseSuccess(const sdk::PurchaseEvent& purchaseEvent) {
    const std::string& productId = purchaseEvent.purchasedProduct.definition.id;
    WexoGamesLoger::DebugLog("[EnginePurchase] Purchase success: " + productId + " has receipt " +
                             (purchaseEvent.purchasedProduct.hasReceipt ? "True" : "False"));
    _purchaseProcessStarted = false;
    std::optional<ProductData> record = GetProductData(productId);
    if (!record) record = GetProductData(_processingPurchaseId);
    ProductStateSaveLoader::SaveProductState(record, true);
    const ProductCallback onSuccess = _onPurchaseSuccess;
    const unsigned pending = _pendingNumber;
    // When the caller's action throws, the purchase stays pending so that the failure report reaches it.
    if (onSuccess) onSuccess(record);
    if (_pendingNumber == pending) ClearPending();
}

void EnginePurchase::RaisePurchaseFailure(const sdk::PurchaseFailureDescription& description) {
    WexoGamesLoger::DebugLog("[EnginePurchase] Purchase failure: " + description.productId);
    _purchaseProcessStarted = false;
    const std::optional<ProductData> record = GetProductData(_processingPurchaseId);
    const ProductCallback onFailure = _onPurchaseFailure;
    ClearPending();
    if (onFailure) onFailure(record);
}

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
    return _storeController && (_storeController->WithStoreSpecificID(productId) || _storeController->WithID(productId));
}

bool EnginePurchase::IsProductAvailable(const std::string& productId) {
    const sdk::StoreProduct* product = GetProduct(productId);
    return product && product->availableToPurchase;
}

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
    return info->isSubscribed() == sdk::SubscriptionResult::True;
}

void EnginePurchase::RestorePurchases(std::function<void(bool, const std::string&)> callback) {
    if (!_extensions) {
        if (callback) callback(false, "No store extension");
        return;
    }
    _extensions->RestorePurchases(std::move(callback));
}

std::optional<ProductData> EnginePurchase::GetProductData(const std::string& productId) {
    if (productId.empty()) return std::nullopt;
    return EngineIAPUtils::ToProductData(GetProduct(productId));
}

} // namespace game
