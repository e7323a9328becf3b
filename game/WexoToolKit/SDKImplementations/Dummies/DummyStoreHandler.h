#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/IStoreHandler.h"

#include <memory>

namespace game {

// A store handler that never fails: started as soon as its listener is, and each provider it gives is
// a new DummyPurchaseProvider.
class DummyStoreHandler : public IStoreHandler {
public:
    // Started at once on a started listener (OnInitializeCompleted raised now); otherwise waits for the
    // listener's Initialized, which raises OnInitializeCompleted and then marks the handler started.
    explicit DummyStoreHandler(std::shared_ptr<IStoreEventListener> storeListener);
    ~DummyStoreHandler() override;
    DummyStoreHandler(const DummyStoreHandler&) = delete;
    DummyStoreHandler& operator=(const DummyStoreHandler&) = delete;

    bool IsInitialized() const override { return _isInitialized; }
    bool IsFailed() const override { return false; }
    std::shared_ptr<IPurchaseProvider> GetPurchaseProvider() override;

private:
    std::shared_ptr<IStoreEventListener> _storeListener;
    bool _isInitialized = false;
    engine::SubscriptionToken _completedToken = 0;
    engine::SubscriptionToken _flagToken = 0;
};

} // namespace game
