#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"

#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/PurchaseUtils.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/RemoteConfigValues.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/LocalTime.h"
#include "engine/core/Time.h"

#include <cmath>

namespace game {

SubscriptionsManager::SubscriptionsManager(std::unique_ptr<ISubscription> implementation, GameStatistic* gameStatistic,
                                           PurchaseManager* purchaseManager, AdManager* adManager)
    : _implementation(std::move(implementation)), _gameStatistic(gameStatistic), _purchaseManager(purchaseManager), _adManager(adManager) {
    _lastMainSubscriptionTime = engine::Time::unscaledTime() - engine::LocalTime::SecondsSinceMidnight();
    if (const SubscriptionCatalog* catalogue = PurchaseUtils::SubscriptionCatalog()) _catalogue = catalogue->Subscriptions;
}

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

bool SubscriptionsManager::CanShowSubscription(int level, const std::string& placementId) {
    const SubscriptionsManager* manager = WexoToolKit::Instance().subscriptionManager();
    if (!manager || !manager->IsReady() || placementId != "before_level") return false;
    const int n = RemoteConfigValues::sub_show_level_n();
    if (n <= 0 || level <= 0 || level % n != 0) return false;
    const int elapsed = static_cast<int>(std::trunc(engine::Time::unscaledTime() - _lastMainSubscriptionTime));
    return RemoteConfigValues::sub_show_cd() < elapsed;
}

std::vector<SubscriptionCatalogEntry> SubscriptionsManager::GetSubscriptionsByLessAds() const {
    std::vector<SubscriptionCatalogEntry> lessAds;
    for (const SubscriptionCatalogEntry& entry : _catalogue) {
        if (entry.LessAds) lessAds.push_back(entry);
    }
    return lessAds;
}

} // namespace game
