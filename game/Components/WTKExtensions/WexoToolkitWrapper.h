#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"

#include <functional>
#include <optional>
#include <string>

namespace game::Components::WTKExtensions {

// The game's narrow door to subscription analytics and offers. Every call is safe before the toolkit
// has started: it then sends nothing, answers "not active" and ends a request at once.
class WexoToolkitWrapper {
public:
    using ProductCallback = std::function<void(const std::optional<ProductData>&)>;

    // Reports a subscription button on one of the game's screens, only while the toolkit is
    // initialised and the subscription `id` is not active.
    static void SendSubscriptionBuyButtonAppeared(const std::string& id, const std::string& placement, bool isButtonOnView);
    // A game screen with a subscription offer closed; nothing is reported in this edition.
    static void SendSubscriptionClosed(const std::string& id, const std::string& placement);
    // Whether the subscription `id` is active; false while the toolkit has no subscriptions manager.
    static bool IsSubscriptionActive(const std::string& id);
    // Shows the main offer of "subscription_main" at the placement; without the toolkit `onClosed` runs at once.
    static void ShowSubscription(const std::string& placement, std::function<void()> onClosed);
    // Buys subscription `id` from a button of a game screen (view "button"); without the toolkit
    // `onFailure` runs at once with nothing.
    static void BuySubscription(const std::string& id, const std::string& placement, ProductCallback onSuccess, ProductCallback onFailure);
};

} // namespace game::Components::WTKExtensions
