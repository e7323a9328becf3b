#pragma once

#include "game/WexoToolKit/Runtime/Core/Subscriptions/UniversalSubscription.h"

namespace game {

// The partner edition's offers: this edition's offer screens, with the wrapper's premium switches
// left out (they do nothing while the wrapper is not connected).
class OmniShimSubscription : public UniversalSubscription {
public:
    OmniShimSubscription();
    void ShowSubscription(std::function<void()> windowClosed, std::function<void()> onContinue,
                          const engine::PrefabReference& subscriptionView) override;
};

} // namespace game
