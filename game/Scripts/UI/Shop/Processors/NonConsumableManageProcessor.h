#pragma once

#include "game/Scripts/UI/Shop/Processors/IShopManageProcess.h"

#include "engine/signals/GameEvent.h"

namespace game {

class FocusWhenOpenVariable;
class IAudioPlayer;
class IRequestPurchase;

// A store-product item: either opens the paid-product shop focused on the rule's entry (not
// completing), or buys the rule's paid product through the paid-product shop; a bought product is equipped (saved) with the equip sound and
// completes, a failed one changes nothing.
class NonConsumableManageProcessor : public ShopManageProcessor {
public:
    NonConsumableManageProcessor(engine::VoidEvent* iapShopPopupEvent, FocusWhenOpenVariable* focusWhenOpenVariable,
                                 IRequestPurchase* requestPurchase, IAudioPlayer* audioPlayer)
        : _iapShopPopupEvent(iapShopPopupEvent), _focusWhenOpenVariable(focusWhenOpenVariable), _requestPurchase(requestPurchase),
          _audioPlayer(audioPlayer) {}

    void Process(ItemData& item, std::function<void()> onComplete) override;

private:
    engine::VoidEvent* _iapShopPopupEvent = nullptr;
    FocusWhenOpenVariable* _focusWhenOpenVariable = nullptr;
    IRequestPurchase* _requestPurchase = nullptr;
    IAudioPlayer* _audioPlayer = nullptr;
};

} // namespace game
