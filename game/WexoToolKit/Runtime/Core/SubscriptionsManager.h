#pragma once

#include "game/WexoToolKit/Runtime/Core/IReadyCheck.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/ISubscription.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SubscriptionBoughtEventArgs.h"
#include "game/WexoToolKit/Runtime/Data/SubscriptionCatalog.h"

#include "engine/signals/Signal.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

    // Whether the before-level offer is due at `level`: only for the placement "before_level", only
    // while the toolkit's manager is ready, on every "sub_show_level_n"-th level once more than
    // "sub_show_cd" whole seconds have passed since the local midnight of the day the manager was made.
    static bool CanShowSubscription(int level, const std::string& placementId);
    // The catalogue entries whose LessAds is set, in catalogue order.
    std::vector<SubscriptionCatalogEntry> GetSubscriptionsByLessAds() const;
    // Replaces the catalogue read at construction from "ToolkitDataFiles/SubscriptionDataCatalog" (tests).
    void SetCatalogue(std::vector<SubscriptionCatalogEntry> entries) { _catalogue = std::move(entries); }
    // Raised when a subscription was bought in this run.
    engine::Signal<const SubscriptionBoughtEventArgs&> OnSubscriptionBought;
    // Raised when an offer request ended: the offer closed, or it was refused.
    engine::Signal<> OnSubscriptionRequestShowEnded;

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
    std::vector<SubscriptionCatalogEntry> _catalogue;
    // Unscaled time at the local midnight of the day the last manager was made.
    static inline double _lastMainSubscriptionTime = 0.0;
};

} // namespace game
