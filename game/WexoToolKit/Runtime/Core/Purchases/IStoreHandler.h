#pragma once

#include "engine/signals/Signal.h"

#include <memory>

namespace game {

class IPurchaseProvider;

// The store's start as the purchase facade sees it.
class IStoreHandler {
public:
    virtual ~IStoreHandler() = default;
    virtual bool IsInitialized() const = 0;
    virtual bool IsFailed() const = 0;
    // Raised once when the store has started (then IsInitialized is true).
    engine::Signal<> OnInitializeCompleted;
    // Raised when the start failed (then IsFailed is true).
    engine::Signal<> OnInitializeFailed;
    // The live provider once the store has started; shared with the facade.
    virtual std::shared_ptr<IPurchaseProvider> GetPurchaseProvider() = 0;
};

// The store's callback listener as start-up sees it.
class IStoreEventListener {
public:
    virtual ~IStoreEventListener() = default;
    virtual bool IsInitialized() const = 0;
    engine::Signal<> Initialized;
};

} // namespace game
