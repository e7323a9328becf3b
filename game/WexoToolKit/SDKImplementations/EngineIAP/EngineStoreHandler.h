#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/IPurchaseProvider.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/IStoreHandler.h"

#include "sdk/StoreSandbox.h"

#include <memory>

namespace game {

class EnginePurchase;
class EnginePurchaseEventObserver;
class EnginePurchaseExtensions;
class EngineStoreListener;

// The store's start as the facade sees it, on the store listener: started when the listener reports
// the store started (then the purchases, the bus observer and the restore extension exist), failed
// when it reports a failure or start-up timed out. A late start after a failure still starts it.
class EngineStoreHandler : public IStoreHandler {
public:
    explicit EngineStoreHandler(std::shared_ptr<EngineStoreListener> storeListener);
    ~EngineStoreHandler() override;
    EngineStoreHandler(const EngineStoreHandler&) = delete;
    EngineStoreHandler& operator=(const EngineStoreHandler&) = delete;

    bool IsInitialized() const override { return _isInitialized; }
    bool IsFailed() const override { return _isFailed; }
    // The store's purchases once started, else null.
    std::shared_ptr<IPurchaseProvider> GetPurchaseProvider() override;

    // The parts made when the store started; null before.
    EnginePurchaseExtensions* Extensions() const { return _extensions.get(); }
    EnginePurchaseEventObserver* EventObserver() const { return _eventObserver.get(); }
    EnginePurchase* Purchase() const { return _purchase.get(); }
    sdk::StoreController* Controller() const { return _controller.get(); }

private:
    void OnInitialized(std::shared_ptr<sdk::StoreController> controller, std::shared_ptr<sdk::ExtensionProvider> extensions);

    std::shared_ptr<EngineStoreListener> _storeListener;
    std::shared_ptr<sdk::StoreController> _controller;
    std::shared_ptr<EnginePurchaseExtensions> _extensions;
    std::shared_ptr<EnginePurchase> _purchase;
    // Declared after the purchases so that it goes first and can still leave their start event.
    std::unique_ptr<EnginePurchaseEventObserver> _eventObserver;
    bool _isInitialized = false;
    bool _isFailed = false;
    engine::SubscriptionToken _completedToken = 0;
    engine::SubscriptionToken _failedToken = 0;
};

} // namespace game
