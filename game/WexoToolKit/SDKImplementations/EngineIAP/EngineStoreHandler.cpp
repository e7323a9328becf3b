#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineStoreHandler.h"

#include "game/WexoToolKit/Runtime/Core/Purchases/NoInternetPurchases.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineStoreListener.h"

namespace game {

EngineStoreHandler::EngineStoreHandler(std::shared_ptr<EngineStoreListener> storeListener) : _storeListener(std::move(storeListener)) {
    _completedToken = _storeListener->OnInitializeCompleted.Subscribe([this] { OnInitialized(); });
    _failedToken = _storeListener->InitializeFailed.Subscribe([this](const std::string&) {
        _isFailed = true;
        OnInitializeFailed.Invoke();
    });
}

EngineStoreHandler::~EngineStoreHandler() {
    _storeListener->OnInitializeCompleted.Unsubscribe(_completedToken);
    _storeListener->InitializeFailed.Unsubscribe(_failedToken);
}

void EngineStoreHandler::OnInitialized() {
    WexoGamesLoger::DebugLog("OnInitialized");
    _purchase = std::make_shared<EnginePurchase>();
    _isInitialized = true;
    OnInitializeCompleted.Invoke();
    _storeListener->OnInitializeCompleted.Unsubscribe(_completedToken);
}

void EnginePurchase::BuyProduct(const std::string& productId, ProductCallback, ProductCallback onFailure) {
    WexoGamesLoger::DebugError("[EnginePurchase] No product " + productId + " in the store");
    if (onFailure) onFailure(std::nullopt);
}

bool EnginePurchase::IsPurchased(const std::string& productId) { return ProductStateSaveLoader::LoadProductState(productId); }

bool EnginePurchase::IsSubscriptionActive(const std::string& productId) { return ProductStateSaveLoader::LoadProductState(productId); }

void EnginePurchase::RestorePurchases(std::function<void(bool, const std::string&)> callback) {
    if (callback) callback(false, "No store catalogue");
}

} // namespace game
