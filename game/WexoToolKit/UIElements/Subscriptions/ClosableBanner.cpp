/*
 * Keeps the overlay's content in step with the ad banner and turns its close button into a
 * purchase. Awake subscribes to the button and to the banner's shown and hidden events, then hides
 * the content, so nothing appears before the first shown event. The click handler hands the
 * purchase to the SubscriptionsManager, whose success callback destroys the overlay. OnDestroy
 * gives back the subscriptions with the tokens kept from Awake.
 */
#include "game/WexoToolKit/UIElements/Subscriptions/ClosableBanner.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

namespace {

// Built on first use and kept, so subscribing and unsubscribing name the same event.
const std::string& ShownEvent() {
    static const std::string name = EventsNameCreator::GetName(AdTypes::Banner, AdActionsEnum::Shown);
    return name;
}

const std::string& HiddenEvent() {
    static const std::string name = EventsNameCreator::GetName(AdTypes::Banner, AdActionsEnum::Hidden);
    return name;
}

} // namespace

void ClosableBanner::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    engine::Ref<ClosableBanner> self(this);
    if (engine::Button* button = _closeButton.Get()) {
        _clickToken = button->Clicked.Subscribe([self] {
            if (ClosableBanner* banner = self.Get()) banner->OnClickCloseButton();
        });
    }
    EventsObserver& bus = EventsObserver::Instance();
    // The handler calls the virtual method, so a derived banner's override receives the event
    // without subscribing itself.
    _shownToken = bus.SubscribeToEvent(ShownEvent(), [self](EventPayload* payload) {
        if (ClosableBanner* banner = self.Get()) banner->OnBannerShown(payload);
    });
    _hiddenToken = bus.SubscribeToEvent(HiddenEvent(), [self](EventPayload* payload) {
        if (ClosableBanner* banner = self.Get()) banner->OnBannerHidden(payload);
    });
    SetContentShown(false);
}

void ClosableBanner::OnDestroy() {
    if (engine::Button* button = _closeButton.Get()) button->Clicked.Unsubscribe(_clickToken);
    // The bus is a shared instance that does not belong to this object, so its handlers must be
    // taken off here or they would stay registered.
    EventsObserver& bus = EventsObserver::Instance();
    bus.UnsubscribeFromEvent(ShownEvent(), _shownToken);
    bus.UnsubscribeFromEvent(HiddenEvent(), _hiddenToken);
}

void ClosableBanner::OnBannerShown(EventPayload*) {
    const SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    // Without a subscription manager the content is shown. The subscription is looked up again on
    // each shown event, so its current state decides each time.
    SetContentShown(!subscriptions || !subscriptions->IsSubscriptionActive(SubscriptionsManager::DISABLE_BANNER_ID));
}

void ClosableBanner::OnBannerHidden(EventPayload*) { SetContentShown(false); }

void ClosableBanner::OnClickCloseButton() {
    SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    if (!subscriptions) return;
    const std::string id = SubscriptionsManager::DISABLE_BANNER_ID;
    // A missing SKU is passed on as an empty string. The data is created before the purchase
    // starts, with the same placement for both.
    subscriptions->CreateSubscriptionData(subscriptions->GetSku(id).value_or(""), PLACEMENT, "", -1);
    engine::Ref<ClosableBanner> self(this);
    subscriptions->BuySubscription(
        [self](const std::optional<ProductData>&) {
            // The result may come after the overlay is gone, so it is reached through the Ref.
            if (ClosableBanner* banner = self.Get()) engine::GameObject::Destroy(banner->gameObject());
        },
        nullptr, id, PLACEMENT, "");
}

void ClosableBanner::SetContentShown(bool shown) {
    if (engine::GameObject* content = _content.Get()) content->SetActive(shown);
}

} // namespace game
