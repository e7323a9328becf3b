#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/PurchaseInit.h"

#include "engine/signals/Signal.h"

#include <functional>
#include <memory>

namespace game {

class EngineStoreListener;

// The store start-up: starts the store client on the listener and gives up after 30 s, reporting the
// time-out to the listener's failure handlers.
class EngineSDKInit : public PurchaseInit {
public:
    static constexpr int INITIALIZATION_TIMEOUT_SECONDS = 30;
    // Starts the in-app purchasing client, which reports to the listener (now or later).
    using StoreClient = std::function<void(EngineStoreListener& listener)>;

    explicit EngineSDKInit(std::shared_ptr<EngineStoreListener> storeListener);
    ~EngineSDKInit() override;
    EngineSDKInit(const EngineSDKInit&) = delete;
    EngineSDKInit& operator=(const EngineSDKInit&) = delete;

    engine::Task<void> InitializeAsync() override;
    // "[SDKes] Engine IAP Initilize" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "EngineSDKInit"; }
    std::shared_ptr<IStoreEventListener> GetStoreListener() override;

    // True once the store reported itself started.
    bool IsPurchaseInitialized() const { return _isPurchaseInitialized; }

    // The client the start uses. The default reports the store started at once: no catalogue is
    // connected in this edition yet. Tests put in clients that fail or never answer.
    static void SetStoreClient(StoreClient client);
    static void ResetStoreClient();

private:
    struct Pending;

    std::shared_ptr<EngineStoreListener> _storeListener;
    std::shared_ptr<Pending> _pending;
    bool _isPurchaseInitialized = false;
    engine::SubscriptionToken _completedToken = 0;
    engine::SubscriptionToken _failedToken = 0;
};

} // namespace game
