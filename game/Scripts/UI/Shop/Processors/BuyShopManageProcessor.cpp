/*
 * Runs a purchase through the processor made for the item's rule, then records and equips the item
 * on success. For coin purchases a pending grant brackets the payment: written before it,
 * cancelled if it fails.
 */
#include "game/Scripts/UI/Shop/Processors/BuyShopManageProcessor.h"

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Scripts/Core/Shop/ItemData.h"
#include "game/Scripts/Core/Shop/ShopSaver.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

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
    // A coin purchase is recorded before the coins are taken, so that a stop between the payment
    // and the grant is finished at the next start instead of losing the coins.
    const PurchaseRuleParams& rule = item.GetPurchaseRuleParams();
    // CanPurchase is asked first, so a purchase the player cannot afford leaves no pending grant
    // behind.
    const bool paysWithCoins = rule.purchaseRuleType == PurchaseRuleType::Currency && rule.currency && processor->CanPurchase();
    if (paysWithCoins) ShopSaver::RecordPendingGrant(item, rule.currency->key(), rule.currency->Value().Coins);
    // The callbacks keep raw pointers to this processor and the item, so both must outlive a
    // purchase that finishes later, such as a rewarded ad.
    processor->TryPurchase(
        [this, target, onComplete = std::move(onComplete)](const PurchaseCallbackData*) {
            OnPurchaseSuccess(*target);
            if (onComplete) onComplete();
        },
        [target, paysWithCoins](const PurchaseCallbackData*) {
            if (paysWithCoins) ShopSaver::CancelPendingGrant(*target);
        },
        SOURCE);
}

void BuyShopManageProcessor::OnPurchaseSuccess(ItemData& item) {
    const PurchaseRuleType rule = item.GetPurchaseRuleParams().purchaseRuleType;
    if (rule == PurchaseRuleType::RewardedAd) item.AddAlreadyPayed(1, true);
    if (rule == PurchaseRuleType::Currency) ShopSaver::Grant(item);
    // An ad item that needs three ads is still unpurchased after the first, so it is not equipped
    // yet; Process completes all the same and the shop can show the new count.
    if (!item.GetPurchased()) return;
    item.SetEquip(true, true);
    if (_audioPlayer) _audioPlayer->PlaySound(SoundPlaybackData(SoundClipType::Skin_Equip));
}

} // namespace game
