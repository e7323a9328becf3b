#include "game/Scripts/UI/Shop/Processors/BuyShopManageProcessor.h"

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Scripts/Core/Shop/ItemData.h"

#include "engine/log/Log.h"

namespace game {

void BuyShopManageProcessor::Process(ItemData& item, std::function<void()> onComplete) {
    IPurchaseProcessor* processor = _purchaseRuleFactory ? _purchaseRuleFactory->Create(item.GetPurchaseRuleParams().purchaseRuleType) : nullptr;
    if (!processor) {
        engine::Log::Error("[BuyShopManageProcessor] No purchase processor for {0}", item.Title());
        return;
    }
    processor->Initialize(item.GetPurchaseRuleParams());
    ItemData* target = &item;
    processor->TryPurchase(
        [this, target, onComplete = std::move(onComplete)](const PurchaseCallbackData*) {
            OnPurchaseSuccess(*target);
            if (onComplete) onComplete();
        },
        nullptr, SOURCE);
}

void BuyShopManageProcessor::OnPurchaseSuccess(ItemData& item) {
    const PurchaseRuleType rule = item.GetPurchaseRuleParams().purchaseRuleType;
    if (rule == PurchaseRuleType::RewardedAd) item.AddAlreadyPayed(1, true);
    if (rule == PurchaseRuleType::Currency) item.SetPurchased(true, true);
    if (!item.GetPurchased()) return;
    item.SetEquip(true, true);
    if (_audioPlayer) _audioPlayer->PlaySound(SoundPlaybackData(SoundClipType::Skin_Equip));
}

} // namespace game
