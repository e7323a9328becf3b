#pragma once

#include "game/WexoToolKit/Runtime/Core/Subscriptions/UniversalSubscription.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionView.h"

namespace testsupport {

// The subscription offer on screen (the start-up offer of a launch without the subscription), or null.
inline game::SubscriptionView* OfferOnScreen() {
    game::SubscriptionsManager* subscriptions = game::WexoToolKit::Instance().subscriptionManager();
    auto* offers = subscriptions ? dynamic_cast<game::UniversalSubscription*>(subscriptions->Implementation()) : nullptr;
    return offers ? offers->View() : nullptr;
}

// Closes the offer on screen as its close button does; `stepUntil` then lets its close delay pass.
// True when an offer was open.
template <typename StepUntil>
bool CloseOfferOnScreen(StepUntil stepUntil) {
    game::SubscriptionView* offer = OfferOnScreen();
    if (!offer) return false;
    offer->Close();
    stepUntil([] { return OfferOnScreen() == nullptr; });
    return true;
}

} // namespace testsupport
