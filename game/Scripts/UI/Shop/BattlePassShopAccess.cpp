/*
 * Answers the shop's battle-pass questions by forwarding them to the pass, the tiers collection
 * and the popup event, checking each of these pointers before use.
 */
#include "game/Scripts/UI/Shop/BattlePassShopAccess.h"

#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Components/BattlePass/PassComponent.h"
#include "game/Components/BattlePass/TierRewardsConfig.h"
#include "game/Components/BattlePass/TiersCollection.h"
#include "game/Scripts/Core/Shop/ItemData.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopupEvent.h"

#include "engine/log/Log.h"

namespace game {

bool BattlePassShopAccess::IsTierCompleted(int tierIndex) const { return _pass && _pass->IsTierCompleted(tierIndex); }

int BattlePassShopAccess::TierNumberOf(const ItemData& item) const {
    if (!_tiers || !item.CoilfrayTierRewards()) return 0;
    // Turns an index counted from 0 into a number counted from 1: index 4 gives tier 5, which
    // leaves 0 free to mean no tier.
    return _tiers->GetTierIndexOfTierRewardsConfig(item.CoilfrayTierRewards()) + 1;
}

void BattlePassShopAccess::OpenBattlePassPopup(SnakeSkinConfig* skin) {
    if (!_popupEvent) {
        engine::Log::Warning("[BattlePassShopAccess] No battle-pass popup event: the popup does not open");
        return;
    }
    _popupEvent->Raise(BattlePassPopupData(skin));
}

// The signal is static, so it can be subscribed to even without a pass.
engine::Signal<>& BattlePassShopAccess::RewardClaimed() { return PassComponent::RewardClaimed; }

} // namespace game
