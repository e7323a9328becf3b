/*
 * Mirrors a listener's started state in the handler, either at construction or later through two
 * subscriptions to its Initialized signal. With no listener, the handler stays not started.
 */
#include "game/WexoToolKit/SDKImplementations/Dummies/DummyStoreHandler.h"

#include "game/WexoToolKit/SDKImplementations/Dummies/DummyPurchaseProvider.h"

namespace game {

DummyStoreHandler::DummyStoreHandler(std::shared_ptr<IStoreEventListener> storeListener) : _storeListener(std::move(storeListener)) {
    if (!_storeListener) return;
    if (_storeListener->IsInitialized()) {
        _isInitialized = true;
        OnInitializeCompleted.Invoke();
        return;
    }
    _completedToken = _storeListener->Initialized.Subscribe([this] { OnInitializeCompleted.Invoke(); });
    _flagToken = _storeListener->Initialized.Subscribe([this] { _isInitialized = true; });
}

// The listener is shared and may outlive this handler, so both lambdas holding this are removed; a
// zero token means that none was added.
DummyStoreHandler::~DummyStoreHandler() {
    if (!_storeListener) return;
    if (_completedToken) _storeListener->Initialized.Unsubscribe(_completedToken);
    if (_flagToken) _storeListener->Initialized.Unsubscribe(_flagToken);
}

std::shared_ptr<IPurchaseProvider> DummyStoreHandler::GetPurchaseProvider() { return std::make_shared<DummyPurchaseProvider>(); }

} // namespace game
