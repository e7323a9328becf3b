#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/IStoreHandler.h"

#include "engine/signals/Signal.h"

#include <string>

namespace game {

// Receives the store client's start callbacks.
class EngineStoreListener : public IStoreEventListener {
public:
    bool IsInitialized() const override { return _isInitialized; }

    // Raised when the store has started, before Initialized.
    engine::Signal<> OnInitializeCompleted;
    // Called with the failure text when the start failed or timed out.
    engine::Signal<const std::string&> InitializeFailed;

    // The client reports the store started: IsInitialized, OnInitializeCompleted, then Initialized.
    void OnInitialized();
    // The client reports a failed start; InitializeFailed hears the message.
    void OnInitializeFailed(const std::string& reason, const std::string& message);

private:
    bool _isInitialized = false;
};

} // namespace game
