#pragma once

#include "game/Scripts/UI/Shop/IShopPassAccess.h"

namespace game {

class BattlePassPopupEvent;
class IPassComponent;
class TiersCollection;

// The skin shop's view of the game's battle pass: tiers are asked of the pass, an item's tier is
// the tier of its reward set in the tiers collection, the popup opens through its event and the
// claim notice is the pass's own. Any part may be missing: no tier is then reached or found, and
// the popup does not open.
class BattlePassShopAccess : public IShopPassAccess {
public:
    BattlePassShopAccess(IPassComponent* pass, TiersCollection* tiers, BattlePassPopupEvent* popupEvent)
        : _pass(pass), _tiers(tiers), _popupEvent(popupEvent) {}

    bool IsTierCompleted(int tierIndex) const override;
    int TierNumberOf(const ItemData& item) const override;
    void OpenBattlePassPopup(SnakeSkinConfig* skin) override;
    engine::Signal<>& RewardClaimed() override;

private:
    IPassComponent* _pass = nullptr;
    TiersCollection* _tiers = nullptr;
    BattlePassPopupEvent* _popupEvent = nullptr;
};

} // namespace game
