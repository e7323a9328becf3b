/*
 * Offers the sum of the listed upgrades' current prices as the reward and refreshes the amount
 * whenever one of them changes. The subscriptions start in OnInited and are given back in
 * OnDestroy before the base class cleans up.
 */
#include "game/Components/SimpleUpgrades/UpgradesBasedCurrencyAdItem.h"

#include "game/Components/SimpleUpgrades/UpgradeVariable.h"

namespace game {

int UpgradesBasedCurrencyAdItem::GetRewardAmount() const {
    int sum = 0;
    for (const UpgradeVariable* upgrade : upgrades) {
        if (upgrade) sum += upgrade->GetCurrentPrice();
    }
    return sum;
}

void UpgradesBasedCurrencyAdItem::OnInited() {
    // A repeated call keeps the subscriptions it has, so no change is handled twice.
    if (!_tokens.empty()) return;
    for (UpgradeVariable* upgrade : upgrades) {
        if (upgrade) _tokens.emplace_back(upgrade, upgrade->OnValueChanged.Subscribe([this](const auto&) { UpdateRewardAmount(); }));
    }
}

void UpgradesBasedCurrencyAdItem::OnDestroy() {
    for (const auto& [upgrade, token] : _tokens) upgrade->OnValueChanged.Unsubscribe(token);
    _tokens.clear();
    BonusCurrencyAdItem::OnDestroy();
}

} // namespace game
