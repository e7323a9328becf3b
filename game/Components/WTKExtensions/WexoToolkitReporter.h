#pragma once

#include "game/Components/BattlePass/ISubscriptionOfferReporter.h"
#include "game/Components/IapShop/ISubscriptionBuyButtonReporter.h"

namespace game::Components::WTKExtensions {

// Hands the subscription reports of the game's screens (the paid shop's subscription view, the
// battle-pass popup) to the toolkit wrapper, which sends them only while the toolkit runs.
class WexoToolkitReporter : public ISubscriptionBuyButtonReporter, public ISubscriptionOfferReporter {
public:
    void SendSubscriptionBuyButtonAppeared(const std::string& id, const std::string& placement, bool isButtonOnView) override;
    void SendSubscriptionClosed(const std::string& id, const std::string& placement) override;
};

} // namespace game::Components::WTKExtensions
