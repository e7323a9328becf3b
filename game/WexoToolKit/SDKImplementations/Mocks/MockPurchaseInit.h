#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/PurchaseInit.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockPurchaseListener.h"

#include <memory>
#include <vector>

namespace game {

// The in-memory store's start-up: takes the merged product and subscription catalogue and hands it
// to its listener.
class MockPurchaseInit : public PurchaseInit {
public:
    explicit MockPurchaseInit(std::shared_ptr<MockPurchaseListener> listener);

    // "[MockPurchases] Initialized successfully" to the toolkit logger; completes at once.
    engine::Task<void> InitializeAsync() override;
    // "[MockPurchases] DebugInitilize" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "MockPurchaseInit"; }
    std::shared_ptr<IStoreEventListener> GetStoreListener() override { return listener; }

    // The merged catalogue (empty when the catalogues are missing).
    std::vector<ProductData> MergedCatalog;
    std::shared_ptr<MockPurchaseListener> listener;
};

} // namespace game
