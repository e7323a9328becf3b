/*
 * Builds the purchase objects when the listener reports a started store, and records start and
 * failure as flags plus signals for whoever holds the handler. Until then GetPurchaseProvider
 * returns null. The two flags are independent: a late start after a time-out leaves the failed
 * flag set, so both can be true.
 */
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineStoreHandler.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EnginePurchase.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EnginePurchaseEventObserver.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EnginePurchaseExtensions.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineStoreListener.h"

namespace game {

EngineStoreHandler::EngineStoreHandler(std::shared_ptr<EngineStoreListener> storeListener) : _storeListener(std::move(storeListener)) {
    _completedToken = _storeListener->OnInitializeCompleted.Subscribe(
        [this](std::shared_ptr<sdk::StoreController> controller, std::shared_ptr<sdk::ExtensionProvider> extensions) {
            // The lambda receives its own copies of the pointers, so moving them on takes nothing
            // from the listener's other subscribers.
            OnInitialized(std::move(controller), std::move(extensions));
        });
    _failedToken = _storeListener->InitializeFailed.Subscribe([this](const std::string&) {
        _isFailed = true;
        OnInitializeFailed.Invoke();
    });
}

EngineStoreHandler::~EngineStoreHandler() {
    // Destroyed first because its destructor still needs the purchase to unsubscribe from the
    // start signal.
    _eventObserver.reset();
    _storeListener->OnInitializeCompleted.Unsubscribe(_completedToken);
    _storeListener->InitializeFailed.Unsubscribe(_failedToken);
}

std::shared_ptr<IPurchaseProvider> EngineStoreHandler::GetPurchaseProvider() { return _purchase; }

void EngineStoreHandler::OnInitialized(std::shared_ptr<sdk::StoreController> controller, std::shared_ptr<sdk::ExtensionProvider> extensions) {
    WexoGamesLoger::DebugLog("OnInitialized");
    _extensions = std::make_shared<EnginePurchaseExtensions>(std::move(extensions));
    _controller = std::move(controller);
    _purchase = std::make_shared<EnginePurchase>(_controller, _extensions, _storeListener);
    _eventObserver = std::make_unique<EnginePurchaseEventObserver>(_storeListener);
    _eventObserver->AddPurchaseStartEvent(_purchase);
    // Set once the purchase and its observer exist and before the signal, so a subscriber can use
    // the provider at once and its first purchase start reaches the bus.
    _isInitialized = true;
    OnInitializeCompleted.Invoke();
    _storeListener->OnInitializeCompleted.Unsubscribe(_completedToken);
}

} // namespace game
