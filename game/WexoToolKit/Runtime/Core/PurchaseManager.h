#pragma once

#include "game/WexoToolKit/Runtime/Core/IReadyCheck.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/IPurchaseProvider.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/IStoreHandler.h"

#include "engine/async/Task.h"
#include "engine/signals/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace game {

// The purchase facade: the game's one door to paid products. Until the store has started it answers
// through the placeholder provider; while the store handler is not started and has failed, every
// query answers false or nothing and every purchase is refused. Store product ids come from the
// callers as they are.
class PurchaseManager : public IReadyCheck {
public:
    using ProductCallback = IPurchaseProvider::ProductCallback;
    // How long a purchase may block input at most.
    static constexpr int INPUT_BLOCK_TIMEOUT_MS = 2000;

    PurchaseManager(std::shared_ptr<IPurchaseProvider> purchaseProvider, std::shared_ptr<IStoreHandler> storeHandler);

    // Raised once when the store has started.
    engine::Signal<> InitializeCompleted;

    // Takes the real store handler: completes at once when it has started, reports false at once when it
    // has failed, else waits for either (both subscriptions stay, so a late start still completes).
    void Initilize(std::shared_ptr<IStoreHandler> storeHandler, std::function<void(bool)> callback);

    // True once the store has started.
    bool IsReady() const override { return _isReady; }
    // True once the store has started or has failed.
    bool IsInitFinished() const { return _isInitializedSuccessfully || IsWrongInitialization(); }

    // Buys `sku` through the store. Refused through `onFailure` (with the store's record of the product,
    // or nothing) while the store has failed to start, and for a product that does not exist, is not
    // available or is already owned; no event is raised and no input is blocked then. Otherwise input
    // is blocked until the store reports (at most INPUT_BLOCK_TIMEOUT_MS) and exactly one of the two
    // actions runs when it does, before the block is released.
    void BuyProduct(const std::string& sku, ProductCallback onSuccess, ProductCallback onFailure);
    // Asks the store to restore earlier purchases; `callback` hears (success, error). While the store
    // has failed it hears (false, "Store handler is not initialized") at once. A successful answer
    // naming a product raises "PurchaseRestoreAllowed" with "inapp_id" first.
    void RestorePurchase(std::function<void(bool, const std::string&)> callback);

    // Ownership and product queries; false or nothing while the store has failed to start.
    bool IsProductPurchased(const std::string& sku) const;
    bool SubscriptionIsActive(const std::string& sku) const;
    bool IsProductAvailable(const std::string& sku) const;
    bool IsProductExists(const std::string& sku) const;
    std::optional<ProductData> GetProductData(const std::string& sku) const;

    // Names what grants `sku` when the store reports a purchase of it that no BuyProduct waits for (one
    // paid in a run that ended before its grant). Such purchases wait, kept by the store, until
    // start-up has completed and a grant is registered for them; each is granted once. After start-up a
    // non-consumable or subscription with no grant registered is owned by its receipt alone.
    void RegisterPurchaseGrant(const std::string& sku, std::function<void(const ProductData&)> grant);
    // Lets waiting unfinished purchases be granted (start-up calls it once it has completed).
    void OpenUnfinishedGrants();

    // True from an accepted BuyProduct until its block is released.
    bool IsInputBlocked() const { return !_inputBlockClosed; }

    IPurchaseProvider* Provider() const { return _purchaseProvider.get(); }
    IStoreHandler* StoreHandler() const { return _storeHandler.get(); }

private:
    bool IsWrongInitialization() const { return _storeHandler && !_storeHandler->IsInitialized() && _storeHandler->IsFailed(); }
    bool Refused(const char* query, const std::string& sku) const;
    void Complete(const std::function<void(bool)>& callback);
    bool RefusePurchase(const std::string& sku, const std::optional<ProductData>& product, const ProductCallback& onFailure) const;
    void ReleaseInputBlock();
    bool GrantUnfinished(const ProductData& product);
    static engine::Task<void> InputBlockTimeoutAsync(std::weak_ptr<bool> alive, PurchaseManager* manager, unsigned purchase);

    std::shared_ptr<IStoreHandler> _storeHandler;
    std::shared_ptr<IPurchaseProvider> _purchaseProvider;
    bool _isReady = false;
    bool _isInitializedSuccessfully = false;
    bool _inputBlockClosed = true;
    // Counts accepted purchases, so that a time-out releases only its own purchase's block.
    unsigned _purchaseNumber = 0;
    std::map<std::string, std::function<void(const ProductData&)>> _grants;
    bool _grantsOpen = false;
    // Store handlers may outlive the facade; their handlers check this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

public:
    ~PurchaseManager() { *_alive = false; }
    PurchaseManager(const PurchaseManager&) = delete;
    PurchaseManager& operator=(const PurchaseManager&) = delete;
};

} // namespace game
