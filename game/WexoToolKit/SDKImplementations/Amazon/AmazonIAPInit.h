#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/PurchaseInit.h"
#include "game/WexoToolKit/SDKImplementations/Amazon/AmazonIapEventObserver.h"

#include "engine/async/TaskCompletionSource.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class AmazonIapListener;

// The other app store's start-up. Its store client is not connected in this edition: the start
// completes at once and starts nothing, and no listener is handed to the store-handler factory.
class AmazonIAPInit : public PurchaseInit {
public:
    static constexpr int INITIALIZATION_TIMEOUT_SECONDS = 15;
    static constexpr int FULLFILL_PURCHASES_TIMEOUT_SECONDS = 15;

    // What the store reports of one product.
    struct ProductReport {
        std::string Sku;
        bool HasReceipt = false;
        bool AvailableToPurchase = false;
    };

    // Fulfils purchases the store still holds as pending; adds nothing to its base.
    class ForceFulfillmentAmazonIapEventObserver : public AmazonIapEventObserver {
    public:
        using AmazonIapEventObserver::AmazonIapEventObserver;
    };

    explicit AmazonIAPInit(std::shared_ptr<AmazonIapListener> listener) : _amazonIapListener(std::move(listener)) {}

    engine::Task<void> InitializeAsync() override { return engine::CompletedTask(); }
    // "[SDKes] Amazon IAP Initilize" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "AmazonIAPInit"; }
    // None: the other store's listener is not handed on in this edition.
    std::shared_ptr<IStoreEventListener> GetStoreListener() override { return nullptr; }

    // The listener given at construction.
    const std::shared_ptr<AmazonIapListener>& amazonIapListener() const { return _amazonIapListener; }

private:
    std::shared_ptr<AmazonIapListener> _amazonIapListener;
    engine::TaskCompletionSource<bool> initializationTcs;
    std::vector<ProductReport> productReports;
    int productReportsCount = 0;
};

} // namespace game
