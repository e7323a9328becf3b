/*
 * Puts the game's purchase calls in front of whichever provider the store handler supplies.
 * Initilize takes a handler, and once that has started, Complete swaps its provider in; until then
 * calls reach the provider given to the constructor. BuyProduct checks the request, blocks input,
 * and lets the store's report or a time-out lift the block. Purchases reported with nobody waiting
 * go through GrantUnfinished, which runs a registered grant only after OpenUnfinishedGrants. Work
 * that finishes later holds a weak copy of `_alive` and tests it before touching the manager.
 */
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/InputBlockView.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

#include "engine/async/Delay.h"
#include "engine/log/Log.h"

namespace game {

PurchaseManager::PurchaseManager(std::shared_ptr<IPurchaseProvider> purchaseProvider, std::shared_ptr<IStoreHandler> storeHandler)
    : _storeHandler(std::move(storeHandler)), _purchaseProvider(std::move(purchaseProvider)) {}

void PurchaseManager::Initilize(std::shared_ptr<IStoreHandler> storeHandler, std::function<void(bool)> callback) {
    _storeHandler = std::move(storeHandler);
    if (_storeHandler->IsInitialized()) {
        Complete(callback);
        return;
    }
    // Neither started nor failed yet, so both outcomes are awaited. The weak token expires with
    // the manager, which makes a late signal do nothing.
    if (!_storeHandler->IsFailed()) {
        std::weak_ptr<bool> alive = _alive;
        _storeHandler->OnInitializeCompleted.Subscribe([this, alive, callback] {
            if (!alive.expired()) Complete(callback);
        });
        _storeHandler->OnInitializeFailed.Subscribe([alive, callback] {
            if (!alive.expired() && callback) callback(false);
        });
        return;
    }
    if (callback) callback(false);
}

// The order matters to listeners: the ready flag, the new provider and its unfinished-purchase
// handler are in place before InitializeCompleted and `callback` run, so both can use the store at
// once. On a first start IsInitFinished turns true only after both have returned.
void PurchaseManager::Complete(const std::function<void(bool)>& callback) {
    _isReady = true;
    _purchaseProvider = _storeHandler->GetPurchaseProvider();
    if (_purchaseProvider) {
        std::weak_ptr<bool> alive = _alive;
        _purchaseProvider->SetUnfinishedPurchaseHandler([this, alive](const ProductData& product) { return !alive.expired() && GrantUnfinished(product); });
        // Grants may have been opened while another provider was in place, so the new one has to
        // be asked again.
        if (_grantsOpen) _purchaseProvider->RetryUnfinishedPurchases();
    }
    InitializeCompleted.Invoke();
    if (callback) callback(true);
    _isInitializedSuccessfully = true;
}

bool PurchaseManager::Refused(const char* query, const std::string& sku) const {
    // A null handler or one still starting is not refused here; the query then goes to the current
    // provider.
    if (!IsWrongInitialization()) return false;
    WexoGamesLoger::DebugLog(std::string("[PurchaseManager] ") + query + ": " + sku + " but store handler is not initialized");
    return true;
}

bool PurchaseManager::RefusePurchase(const std::string& sku, const std::optional<ProductData>& product, const ProductCallback& onFailure) const {
    const char* reason = nullptr;
    // The first matching reason wins, and the null test must precede the three tests that call the
    // provider. `reason` doubles as the verdict: left null, the purchase may go on.
    if (IsWrongInitialization()) reason = " but store handler is not initialized";
    else if (!_purchaseProvider) reason = " but store handler is not initialized";
    else if (!_purchaseProvider->IsProductExists(sku)) reason = " but product is not exists";
    else if (!_purchaseProvider->IsProductAvailable(sku)) reason = " but product is not available";
    else if (_purchaseProvider->IsPurchased(sku)) reason = " but product is already purchased";
    if (!reason) return false;
    WexoGamesLoger::DebugLog("[PurchaseManager] BuyProduct: " + sku + reason);
    if (onFailure) onFailure(product);
    return true;
}

void PurchaseManager::BuyProduct(const std::string& sku, ProductCallback onSuccess, ProductCallback onFailure) {
    // Looked up before the checks so that a refusal can still hand the product's record to
    // `onFailure`.
    const std::optional<ProductData> product = _purchaseProvider ? _purchaseProvider->GetProductData(sku) : std::nullopt;
    if (RefusePurchase(sku, product, onFailure)) return;

    if (InputBlockView* view = InputBlockView::Instance()) view->Show();
    // Set before the store is called, so that a store reporting from inside BuyProduct closes the
    // block after this line opened it, and the timer below then finds it closed.
    _inputBlockClosed = false;
    const unsigned purchase = ++_purchaseNumber;

    std::weak_ptr<bool> alive = _alive;
    auto release = [this, alive] {
        if (!alive.expired()) ReleaseInputBlock();
    };
    // The block is released even when the caller's action throws; the store layer logs the throw.
    auto then = [release](const ProductCallback& action, const std::optional<ProductData>& data) {
        try {
            if (action) action(data);
        } catch (...) {
            release();
            throw;
        }
        release();
    };
    ProductCallback wrappedSuccess = [onSuccess = std::move(onSuccess), then](const std::optional<ProductData>& data) { then(onSuccess, data); };
    ProductCallback wrappedFailure = [onFailure = std::move(onFailure), then](const std::optional<ProductData>& data) { then(onFailure, data); };
    WexoGamesLoger::DebugLog("[PurchaseManager] BuyProduct: " + sku);
    _purchaseProvider->BuyProduct(sku, std::move(wrappedSuccess), std::move(wrappedFailure));
    InputBlockTimeoutAsync(alive, this, purchase).Forget();
}

void PurchaseManager::RegisterPurchaseGrant(const std::string& sku, std::function<void(const ProductData&)> grant) {
    _grants[sku] = std::move(grant);
    if (_grantsOpen && _purchaseProvider) _purchaseProvider->RetryUnfinishedPurchases();
}

void PurchaseManager::OpenUnfinishedGrants() {
    _grantsOpen = true;
    if (_purchaseProvider) _purchaseProvider->RetryUnfinishedPurchases();
}

// False tells the store to keep the purchase. With grants open but none registered for the
// product, a consumable answers false and waits, while a subscription answers true and counts as
// settled.
bool PurchaseManager::GrantUnfinished(const ProductData& product) {
    if (!_grantsOpen) return false;
    auto grant = _grants.find(product.productId);
    if (grant == _grants.end() || !grant->second) {
        // A non-consumable or a subscription that nothing grants more for is owned by its receipt.
        return product.type != ProductType::Consumable;
    }
    engine::Log::Info("[PurchaseManager] Granting the unfinished purchase of {}", product.productId);
    grant->second(product);
    return true;
}

void PurchaseManager::ReleaseInputBlock() {
    if (InputBlockView* view = InputBlockView::Instance()) view->Hide();
    _inputBlockClosed = true;
}

// If purchase 1 is accepted at 0 ms and purchase 2 at 1500, timer 1 wakes at 2000, finds
// `_purchaseNumber` at 2 and leaves the block alone; timer 2 wakes at 3500. The token is passed by
// value to a static method so that nothing of the manager is read before the token is tested.
engine::Task<void> PurchaseManager::InputBlockTimeoutAsync(std::weak_ptr<bool> alive, PurchaseManager* manager, unsigned purchase) {
    co_await engine::Delay(INPUT_BLOCK_TIMEOUT_MS);
    if (alive.expired()) co_return;
    // A later purchase has its own time-out; this one only ends its own block.
    if (manager->_purchaseNumber != purchase || manager->_inputBlockClosed) co_return;
    manager->ReleaseInputBlock();
}

void PurchaseManager::RestorePurchase(std::function<void(bool, const std::string&)> callback) {
    if (IsWrongInitialization() || !_purchaseProvider) {
        if (callback) callback(false, "Store handler is not initialized");
        return;
    }
    // Captures no `this`, so an answer that arrives after the manager is gone still reaches the
    // callback.
    auto composed = [callback = std::move(callback)](bool success, const std::string& id) {
        if (success && !id.empty()) {
            EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(PurchaseActions::PurchaseRestoreAllowed),
                                                  EventPayload{{"inapp_id", id}});
        }
        if (callback) callback(success, id);
    };
    _purchaseProvider->RestorePurchases(std::move(composed));
}

bool PurchaseManager::IsProductPurchased(const std::string& sku) const {
    if (Refused("IsProductPurchased", sku)) return false;
    // Complete stores whatever GetPurchaseProvider returns, null included, so the pointer is
    // tested even when the handler check passes; the queries below do the same.
    return _purchaseProvider && _purchaseProvider->IsPurchased(sku);
}

bool PurchaseManager::SubscriptionIsActive(const std::string& sku) const {
    if (Refused("SubscriptionIsActive", sku)) return false;
    return _purchaseProvider && _purchaseProvider->IsSubscriptionActive(sku);
}

bool PurchaseManager::IsProductAvailable(const std::string& sku) const {
    if (Refused("IsProductAvailable", sku)) return false;
    return _purchaseProvider && _purchaseProvider->IsProductAvailable(sku);
}

bool PurchaseManager::IsProductExists(const std::string& sku) const {
    if (Refused("IsProductExists", sku)) return false;
    return _purchaseProvider && _purchaseProvider->IsProductExists(sku);
}

std::optional<ProductData> PurchaseManager::GetProductData(const std::string& sku) const {
    if (Refused("GetProductData", sku)) return std::nullopt;
    return _purchaseProvider ? _purchaseProvider->GetProductData(sku) : std::nullopt;
}

} // namespace game
