/*
 * Turns a start outcome into two flags, a log line and a signal. Each outcome clears the other's
 * flag, so both are never set together.
 */
#include "game/WexoToolKit/SDKImplementations/Amazon/AmazonStoreHandler.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/SDKImplementations/Amazon/AmazonPurchase.h"

namespace game {

std::shared_ptr<IPurchaseProvider> AmazonStoreHandler::GetPurchaseProvider() { return _purchase; }

void AmazonStoreHandler::OnInitialized() {
    // The flags change before the signal, so its subscribers read the new state.
    _isInitialized = true;
    _isFailed = false;
    WexoGamesLoger::DebugLog("[AmazonStoreHandler] Initialized");
    OnInitializeCompleted.Invoke();
}

void AmazonStoreHandler::OnInitializedFailed() {
    _isInitialized = false;
    _isFailed = true;
    WexoGamesLoger::DebugError("[AmazonStoreHandler] Initialized failed");
    OnInitializeFailed.Invoke();
}

} // namespace game
