/*
 * Carries out the currency and skin grants. Each processor first checks that the data is of its
 * own type and stops if not, then changes the currency or the shop item directly.
 */
#include "game/Components/Rewards/CurrencyRewardData.h"
#include "game/Components/Rewards/CurrencyRewardProcessor.h"
#include "game/Components/Rewards/SkinRewardData.h"
#include "game/Components/Rewards/SkinRewardProcessor.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/log/Log.h"

namespace game {

void CurrencyRewardProcessor::ProcessReward(const BaseRewardData* rewardData) {
    const auto* reward = ValidateReward<CurrencyRewardData>(rewardData);
    if (!reward) return;
    if (!reward->Currency) {
        engine::Log::Error("[CurrencyRewardProcessor] The reward names no currency; nothing is granted");
        return;
    }
    reward->Currency->AddToValue(reward->Amount, reward->CurrencyFX, reward->PositionData, reward->Source);
}

void SkinRewardProcessor::ProcessReward(const BaseRewardData* rewardData) {
    const auto* reward = ValidateReward<SkinRewardData>(rewardData);
    if (!reward || !_shopData) return;
    // A skin with no item in the shop data is passed over without a log, as is any skin when there
    // is no shop data.
    ItemData* item = _shopData->GetItemData(reward->skinConfig);
    if (!item) return;
    // The order matters: EquipItem comes last, so the shop receives an item already marked as both
    // purchased and equipped.
    item->SetPurchased(true, false);
    item->SetEquip(true, false);
    _shopData->EquipItem(*item);
}

} // namespace game
