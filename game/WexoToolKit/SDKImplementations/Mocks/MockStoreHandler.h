#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/IStoreHandler.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockPurchaseListener.h"

#include <memory>

namespace game {

// The in-memory store's handler: started from the outset; each provider it gives is new.
class MockStoreHandler : public IStoreHandler {
public:
    // Keeps the listener when it is the in-memory store's, otherwise none.
    explicit MockStoreHandler(const std::shared_ptr<IStoreEventListener>& storeListener);

    bool IsInitialized() const override { return true; }
    bool IsFailed() const override { return false; }
    // A new provider on every call, on the listener's catalogue (empty without one).
    std::shared_ptr<IPurchaseProvider> GetPurchaseProvider() override;

    std::shared_ptr<MockPurchaseListener> storeListener;
};

} // namespace game
