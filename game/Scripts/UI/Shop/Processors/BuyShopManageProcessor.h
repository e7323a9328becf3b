#pragma once

#include "game/Components/AbstractFactory/Core/IAbstractFactory.h"
#include "game/Components/PurchaseableEntities/IPurchaseProcessor.h"
#include "game/Scripts/UI/Shop/Processors/IShopManageProcess.h"

namespace game {

class IAudioPlayer;

// Buys the item by its purchase rule (spending currency, showing a rewarded ad ...) with the source
// "shop". A success records the payment, equips the item once it counts as purchased (with the
// equip sound) and then completes; a refused purchase changes nothing and does not complete.
class BuyShopManageProcessor : public ShopManageProcessor {
public:
    static constexpr const char* SOURCE = "shop";
    using PurchaseRuleFactory = IAbstractFactory<IPurchaseProcessor, PurchaseRuleType>;

    BuyShopManageProcessor(PurchaseRuleFactory* purchaseRuleFactory, IAudioPlayer* audioPlayer)
        : _purchaseRuleFactory(purchaseRuleFactory), _audioPlayer(audioPlayer) {}

    void Process(ItemData& item, std::function<void()> onComplete) override;
    // A rewarded-ad item counts one more ad, a currency item becomes purchased (both saved); a
    // purchased item is then equipped and saved, with the equip sound.
    void OnPurchaseSuccess(ItemData& item);

private:
    PurchaseRuleFactory* _purchaseRuleFactory = nullptr;
    IAudioPlayer* _audioPlayer = nullptr;
};

} // namespace game
