#pragma once

namespace game {

// The partner edition's screens, for its settings to name as templates.
struct ZelkinPrefabs {
    static constexpr const char* SUBSCRIPTION_VIEW = "Toolkit/Subscriptions/ZelkinSubscriptionView";
    static constexpr const char* CLOSABLE_BANNER = "Toolkit/Subscriptions/ClosableBannerZelkin";
};

// Registers the partner edition's offer screen and closable banner overlay.
void RegisterZelkinViews();

} // namespace game
