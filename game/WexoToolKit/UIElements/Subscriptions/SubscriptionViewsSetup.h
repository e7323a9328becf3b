#pragma once

namespace game {

// The shipped offer screens and the closable banner overlay.
struct SubscriptionViewPrefabs {
    static constexpr const char* UNIVERSAL_VIEW = "Toolkit/Subscriptions/UniversalSubscriptionView";
    static constexpr const char* PRIVACY_VIEW = "Toolkit/Subscriptions/PrivacySubscriptionView";
    static constexpr const char* CLOSABLE_BANNER = "Toolkit/Subscriptions/ClosableBanner";
    // Above the game's screens, below the purchase input blocker.
    static constexpr int SORTING_ORDER = 31000;
};

// Registers the offer-screen and closable-banner prefabs.
void RegisterSubscriptionViews();

} // namespace game
