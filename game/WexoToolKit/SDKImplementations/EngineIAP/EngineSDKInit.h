#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/PurchaseInit.h"

#include "sdk/StoreSandbox.h"

#include "engine/signals/Signal.h"

#include <memory>
#include <vector>

namespace game {

class EngineStoreListener;

// The store start-up: configures the store from the merged product catalogue, starts the in-app
// purchasing client on the listener and gives up after 30 s, reporting the time-out to the
// listener's failure handlers. Once the store has started it writes every product's stored flag.
class EngineSDKInit : public PurchaseInit {
public:
    static constexpr int INITIALIZATION_TIMEOUT_SECONDS = 30;

    explicit EngineSDKInit(std::shared_ptr<EngineStoreListener> storeListener);
    ~EngineSDKInit() override;
    EngineSDKInit(const EngineSDKInit&) = delete;
    EngineSDKInit& operator=(const EngineSDKInit&) = delete;

    // One start attempt; completes when the store started, failed or timed out, and never faults.
    engine::Task<void> InitializeAsync() override;
    // "[SDKes] Engine IAP Initilize" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "EngineSDKInit"; }
    std::shared_ptr<IStoreEventListener> GetStoreListener() override;

    // Configures the store from the merged catalogue and starts the client; without a catalogue it
    // logs an error and starts nothing (the attempt then ends by its time-out).
    void InitializeIAP();
    // A new store configuration for the Google Play store module.
    sdk::ConfigurationBuilder GetPlatformBuilder() const { return sdk::ConfigurationBuilder(GetCurrentPlatformStoreId()); }
    const char* GetCurrentPlatformStoreId() const { return "GooglePlay"; }
    // Writes the stored flag of every product by its receipt.
    static void SaveProductStates(const std::vector<sdk::StoreProduct>& products);

private:
    struct Pending;

    void OnInitializeCompletedHandler(const std::shared_ptr<sdk::StoreController>& controller);
    void OnInitializeFailedHandler(const std::string& message);

    std::shared_ptr<EngineStoreListener> _storeListener;
    std::shared_ptr<Pending> _pending;
    engine::SubscriptionToken _completedToken = 0;
    engine::SubscriptionToken _failedToken = 0;
};

} // namespace game
