/*
 * Reports each step of a subscription offer, on the string-keyed bus, through typed signals, or
 * both. Where a method uses both, the bus handlers finish before the signal is invoked. Shown and
 * closed share one payload builder, so their common fields stay the same.
 */
#include "game/WexoToolKit/Runtime/Core/Events/SubscriptionEvents.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

#include <fmt/format.h>

namespace game {

namespace {

using Keys = ObservableEventKeys;

EventPayload OfferPayload(const std::string& placement, const std::string& id, const std::string& viewName, const std::string& sku,
                          int screenShowCount) {
    // SUBSCRIPTION_TYPE is wrapped in std::string so that the any holds a std::string, the type
    // that readers casting to it expect. The parameters include four strings in a row, so the
    // compiler will not notice two swapped arguments.
    return {{Keys::PurchaseProductId, sku},
            {Keys::PurchaseType, std::string(SubscriptionEvents::SUBSCRIPTION_TYPE)},
            {Keys::SubscriptionShowCount, screenShowCount},
            {Keys::SubscriptionPlacement, placement},
            {Keys::SubscriptionViewName, viewName},
            {Keys::SubscriptionId, id}};
}

void Raise(AdActionsEnum action, EventPayload payload) {
    // Joins the names, so Shown becomes "SubscriptionShown". The by-value overload owns the
    // payload only until the last handler returns, so handlers must not keep the pointer.
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(AdTypes::Subscription, action), std::move(payload));
}

} // namespace

void SubscriptionEvents::RaiseSubscriptionShown(const std::string& placement, const std::string& id, const std::string& viewName,
                                                const std::string& sku, int screenShowCount, bool hideBanner) {
    WexoGamesLoger::DebugLog("[SubscriptionEvents] Raise Subscription shown with id " + id);
    EventPayload payload = OfferPayload(placement, id, viewName, sku, screenShowCount);
    // Added after the common fields because OfferPayload also serves the closed event, which has
    // no banner flag.
    payload.emplace(Keys::HideBanner, hideBanner);
    Raise(AdActionsEnum::Shown, std::move(payload));
    OnSubscriptionShown.Invoke(SubscriptionShownEventArgs(sku, SUBSCRIPTION_TYPE, screenShowCount, placement, viewName, id));
}

void SubscriptionEvents::RaiseSubscriptionClosed(const std::string& placement, const std::string& id, const std::string& viewName,
                                                 const std::string& sku, int screenShowCount) {
    WexoGamesLoger::DebugLog("[SubscriptionEvents] Raise Subscription closed with id " + id);
    // Closing goes out on the bus as "SubscriptionHidden"; only the typed signal calls it closed.
    Raise(AdActionsEnum::Hidden, OfferPayload(placement, id, viewName, sku, screenShowCount));
    OnSubscriptionClosed.Invoke(SubscriptionClosedEventArgs(sku, SUBSCRIPTION_TYPE, screenShowCount, placement, viewName, id));
}

void SubscriptionEvents::RaiseSubscriptionBought(const ProductData& product, const std::string& id, const std::string& placement,
                                                 const std::string& viewName, int screenShowCount) {
    WexoGamesLoger::DebugLog("[SubscriptionEvents] Raise Subscription bought with id " + id);
    // The type text comes from the product here, not from SUBSCRIPTION_TYPE. There is no bus event
    // for the purchase itself; bus handlers learn of it through the "SubscriptionUpdated" event
    // raised next with the active flag true.
    OnSubscriptionBought.Invoke(SubscriptionBoughtEventArgs(product.productId, EnumName(product.type), screenShowCount, placement, viewName, id));
    RaiseSubscriptionUpdated(id, true);
}

void SubscriptionEvents::RaiseSubscriptionUpdated(const std::string& id, bool isActive) {
    WexoGamesLoger::DebugLog(fmt::format("[SubscriptionEvents] Raise Subscription updated with id {0} and isActive {1}", id, isActive));
    // The id goes under PurchaseProductId, and SubscriptionId is not set, unlike in the offer
    // payloads.
    Raise(AdActionsEnum::Updated, {{Keys::PurchaseProductId, id}, {Keys::SubscriptionIsActive, isActive}});
    OnSubscriptionUpdated.Invoke(SubscriptionUpdatedEventArgs(id, isActive));
}

// Goes to the bus only. The id appears just in the log line, so handlers identify the offer by sku
// and placement.
void SubscriptionEvents::RaiseSubscriptionBuyButtonAppeared(const std::string& id, const std::string& placement, const std::string& sku) {
    WexoGamesLoger::DebugLog("[SubscriptionEvents] Raise Subscription buy button appeared with id " + id);
    Raise(AdActionsEnum::ButtonAppeared, {{Keys::PurchaseProductId, sku},
                                          {Keys::PurchaseType, std::string(SUBSCRIPTION_TYPE)},
                                          {Keys::SubscriptionPlacement, placement}});
}

void SubscriptionEvents::RaiseSubscriptionPurchaseStartEvent(const std::string& productId) {
    // The event name is plain "PurchaseStarted", with no subscription prefix, so handlers have to
    // check PurchaseType to recognise a subscription.
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(PurchaseActions::PurchaseStarted),
                                          {{Keys::PurchaseProductId, productId}, {Keys::PurchaseType, std::string(SUBSCRIPTION_TYPE)}});
}

// Reaches only subscribers of the typed signal and carries no data.
void SubscriptionEvents::RaiseSubscriptionRequestShowEnded() { OnSubscriptionRequestShowEnded.Invoke(); }

} // namespace game
