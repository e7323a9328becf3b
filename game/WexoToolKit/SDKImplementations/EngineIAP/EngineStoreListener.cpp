#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineStoreListener.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

void EngineStoreListener::OnInitialized() {
    _isInitialized = true;
    WexoGamesLoger::DebugLog("[EngineStoreListener] Store initialized");
    OnInitializeCompleted.Invoke();
    Initialized.Invoke();
}

void EngineStoreListener::OnInitializeFailed(const std::string& reason, const std::string& message) {
    WexoGamesLoger::DebugError("[EngineStoreListener] Store initialization failed: " + reason + " " + message);
    InitializeFailed.Invoke(message);
}

} // namespace game
