#pragma once

#include "game/WexoToolKit/Runtime/Core/IReadyCheck.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/ISubscription.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

class AdManager;
class GameStatistic;
class PurchaseManager;

// The offer that is on screen or was shown last, as analytics reports it with a purchase.
struct SubscriptionData {
    std::string Id;
    std::string Placement;
    std::string ViewName;
    int ShowCount = 0;
};

// Subscription offers and state. A subscription is named by its toolkit id; its state comes from the
// purchase facade. Created in start-up on the placeholder offer; the real offer implementation arrives
// with SetImplementation once the store has started.
class SubscriptionsManager : public IReadyCheck {
public:
    SubscriptionsManager(std::unique_ptr<ISubscription> implementation, GameStatistic* gameStatistic, PurchaseManager* purchaseManager,
                         AdManager* adManager);

    // Installs the offer implementation; the manager is ready from then on.
    void SetImplementation(std::unique_ptr<ISubscription> implementation);
    // The start-up offer. No offer screen is connected in this edition yet, so the offer may not be
    // shown and `onClosed` runs at once.
    void FirstSubscription(std::function<void()> onClosed);
    // True when the purchase facade reports the subscription active.
    bool IsSubscriptionActive(const std::string& subscriptionId) const;

    // The offer of the current purchase, or null.
    const SubscriptionData* CurrentSubData() const { return _currentSubData ? &*_currentSubData : nullptr; }
    void SetCurrentSubData(std::optional<SubscriptionData> data) { _currentSubData = std::move(data); }

    bool IsReady() const override { return _isReady; }
    ISubscription* Implementation() const { return _implementation.get(); }

private:
    std::unique_ptr<ISubscription> _implementation;
    GameStatistic* _gameStatistic = nullptr;
    PurchaseManager* _purchaseManager = nullptr;
    AdManager* _adManager = nullptr;
    std::optional<SubscriptionData> _currentSubData;
    bool _isReady = false;
};

} // namespace game
