#pragma once

#include "engine/core/Object.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
class Transform;
}

namespace game {

// The shipped offer screens and the closable banner overlay.
struct SubscriptionViewPrefabs {
    static constexpr const char* UNIVERSAL_VIEW = "Toolkit/Subscriptions/UniversalSubscriptionView";
    static constexpr const char* PRIVACY_VIEW = "Toolkit/Subscriptions/PrivacySubscriptionView";
    static constexpr const char* CLOSABLE_BANNER = "Toolkit/Subscriptions/ClosableBanner";
    // Above the game's screens, below the purchase input blocker.
    static constexpr int SORTING_ORDER = 31000;

    // The canvas an offer screen is built on, fitted to the window as the game's screens are (the
    // whole reference of the window's orientation shows), under `parent` when one is given.
    static engine::UiBuilder MakeRoot(const char* name, engine::Transform* parent);
    // Grows the object in from scale zero once the screen is up (the view starts it at zero),
    // `delay` seconds after it shows.
    static void GrowIn(engine::UiBuilder& node, float delay);
    // Calls `handler` on the view for every click of the button while the view lives.
    template <typename View>
    static void OnClick(engine::UiBuilder& button, View* view, void (View::*handler)()) {
        engine::Ref<View> self(view);
        button.OnClick([self, handler] {
            if (View* target = self.Get()) (target->*handler)();
        });
    }
};

// Registers the offer-screen and closable-banner prefabs.
void RegisterSubscriptionViews();

} // namespace game
