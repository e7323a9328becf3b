/*
 * Either redirects the player to the paid-product shop or requests the purchase directly, as the
 * item's rule says. Just the direct path can equip the item and complete.
 */
#include "game/Scripts/UI/Shop/Processors/NonConsumableManageProcessor.h"

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Components/IapShop/FocusWhenOpenVariable.h"
#include "game/Scripts/Core/Shop/ItemData.h"
#include "game/Components/IapShop/IRequestPurchase.h"

#include "engine/log/Log.h"

namespace game {

void NonConsumableManageProcessor::Process(ItemData& item, std::function<void()> onComplete) {
    const PurchaseRuleParams& rule = item.GetPurchaseRuleParams();
    if (rule.openShopOnPurchase) {
        // The focus is set before the event is raised, so whoever opens the shop on that event can
        // already read it.
        if (_focusWhenOpenVariable) _focusWhenOpenVariable->SetValue(rule.focusWhenOpenVariableData);
        if (_iapShopPopupEvent) _iapShopPopupEvent->Raise();
        else engine::Log::Warning("[NonConsumableManageProcessor] No paid-product shop to open");
        return;
    }
    if (!_requestPurchase) {
        engine::Log::Error("[NonConsumableManageProcessor] No purchase service for {0}", rule.productId);
        return;
    }
    ProductId product = ProductId::Unknown;
    // The rule holds the product as text, which must match a ProductId name exactly enough to
    // parse; otherwise no request is sent.
    if (!ParseEnumName(rule.productId, product)) {
        engine::Log::Error("[NonConsumableManageProcessor] '{0}' is not a paid product; nothing is bought", rule.productId);
        return;
    }
    ItemData* target = &item;
    // The raw item pointer and this processor must stay alive until the store answers. No failure
    // callback is passed.
    _requestPurchase->RequestPurchase(
        product,
        [this, target, onComplete = std::move(onComplete)](const std::optional<ProductData>&) {
            target->SetEquip(true, true);
            if (_audioPlayer) _audioPlayer->PlaySound(SoundPlaybackData(SoundClipType::Skin_Equip));
            if (onComplete) onComplete();
        },
        nullptr);
}

} // namespace game
