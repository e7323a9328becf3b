#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"

#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"

namespace game {

SubscriptionsManager::SubscriptionsManager(std::unique_ptr<ISubscription> implementation, GameStatistic* gameStatistic,
                                           PurchaseManager* purchaseManager, AdManager* adManager)
    : _implementation(std::move(implementation)), _gameStatistic(gameStatistic), _purchaseManager(purchaseManager), _adManager(adManager) {}

void SubscriptionsManager::SetImplementation(std::unique_ptr<ISubscription> implementation) {
    _implementation = std::move(implementation);
    _isReady = true;
}

void SubscriptionsManager::FirstSubscription(std::function<void()> onClosed) {
    if (onClosed) onClosed();
}

bool SubscriptionsManager::IsSubscriptionActive(const std::string& subscriptionId) const {
    return _purchaseManager && _purchaseManager->SubscriptionIsActive(subscriptionId);
}

} // namespace game
