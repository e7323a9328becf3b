/*
 * Static calls that look up the toolkit and its subscriptions manager afresh each time, so no
 * pointer is kept across a toolkit restart. When the manager is absent, a query answers false and
 * a request ends through its own callback, so a waiting screen is not left hanging.
 */
#include "game/Components/WTKExtensions/WexoToolkitWrapper.h"

#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

namespace game::Components::WTKExtensions {

void WexoToolkitWrapper::SendSubscriptionBuyButtonAppeared(const std::string& id, const std::string& placement, bool isButtonOnView) {
    WexoToolKit& toolkit = WexoToolKit::Instance();
    SubscriptionsManager* subscriptions = toolkit.subscriptionManager();
    // The null test must precede IsSubscriptionActive, which is called on the manager.
    if (!toolkit.wasInitialized() || !subscriptions || subscriptions->IsSubscriptionActive(id)) return;
    subscriptions->SendSubscriptionBuyButtonAppeared(id, placement, isButtonOnView);
}

void WexoToolkitWrapper::SendSubscriptionClosed(const std::string&, const std::string&) {
    if (!WexoToolKit::Instance().wasInitialized()) return;
    // The closing of a game screen is not an offer's closing: this edition reports nothing for it.
}

bool WexoToolkitWrapper::IsSubscriptionActive(const std::string& id) {
    const SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    return subscriptions && subscriptions->IsSubscriptionActive(id);
}

void WexoToolkitWrapper::ShowSubscription(const std::string& placement, std::function<void()> onClosed) {
    SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    if (subscriptions) subscriptions->ShowSubscription(placement, std::move(onClosed));
    else if (onClosed) onClosed();
}

void WexoToolkitWrapper::BuySubscription(const std::string& id, const std::string& placement, ProductCallback onSuccess, ProductCallback onFailure) {
    SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    // The manager takes the callbacks first and the id and placement after them, unlike this
    // function. The nullopt on the other path tells the caller that there is no product data to go
    // with the failure.
    if (subscriptions) subscriptions->BuySubscription(std::move(onSuccess), std::move(onFailure), id, placement, SubscriptionsManager::BUTTON_VIEW_NAME);
    else if (onFailure) onFailure(std::nullopt);
}

} // namespace game::Components::WTKExtensions
