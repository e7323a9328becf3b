#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SubscriptionBoughtEventArgs.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SubscriptionClosedEventArgs.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SubscriptionShownEventArgs.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SubscriptionUpdatedEventArgs.h"

#include "engine/signals/Signal.h"

#include <string>

namespace game {

// Announces what happens to subscriptions twice: as a named message on the toolkit bus (which the
// analytics and the ad manager hear) and as a typed event for code that holds the subscriptions
// manager. Each raise reports to the toolkit logger, raises the bus message, then the typed event.
// Every bus message carries the store product id in "purchase_id", except "SubscriptionUpdated",
// which carries the toolkit id.
class SubscriptionEvents {
public:
    static constexpr const char* SUBSCRIPTION_TYPE = "Subscription";

    engine::Signal<const SubscriptionShownEventArgs&> OnSubscriptionShown;
    engine::Signal<const SubscriptionClosedEventArgs&> OnSubscriptionClosed;
    engine::Signal<const SubscriptionBoughtEventArgs&> OnSubscriptionBought;
    engine::Signal<const SubscriptionUpdatedEventArgs&> OnSubscriptionUpdated;
    engine::Signal<> OnSubscriptionRequestShowEnded;

    // "SubscriptionShown"; `hideBanner` is true for an offer screen, false for a button on a game screen.
    void RaiseSubscriptionShown(const std::string& placement, const std::string& id, const std::string& viewName, const std::string& sku,
                                int screenShowCount, bool hideBanner);
    // "SubscriptionHidden".
    void RaiseSubscriptionClosed(const std::string& placement, const std::string& id, const std::string& viewName, const std::string& sku,
                                 int screenShowCount);
    // No bus message of its own: the typed event with the bought product, then RaiseSubscriptionUpdated (id, true).
    void RaiseSubscriptionBought(const ProductData& product, const std::string& id, const std::string& placement, const std::string& viewName,
                                 int screenShowCount);
    // "SubscriptionUpdated".
    void RaiseSubscriptionUpdated(const std::string& id, bool isActive);
    // "SubscriptionButtonAppeared"; no typed event.
    void RaiseSubscriptionBuyButtonAppeared(const std::string& id, const std::string& placement, const std::string& sku);
    // "PurchaseStarted" for a subscription product; no typed event.
    void RaiseSubscriptionPurchaseStartEvent(const std::string& productId);
    // The typed show-ended event only.
    void RaiseSubscriptionRequestShowEnded();
};

} // namespace game
