/*
 * Settles the bonus-time offer without a screen. The popup event opens it, a delayed routine or a
 * direct call to Buy or Decline decides it, and each way out ends in Close, which raises the
 * closed event once per opening.
 */
#include "game/Components/GameLoop/StandIns/BonusTimeOfferStandIn.h"

#include "game/Components/IapShop/BonusTimeProductConfig.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

namespace game {

void BonusTimeOfferStandIn::Awake() {
    if (bonusTimePopupEvent) _token = bonusTimePopupEvent->Subscribe([this] { OnOpened(); });
}

void BonusTimeOfferStandIn::OnDestroy() {
    if (bonusTimePopupEvent && _token != 0) bonusTimePopupEvent->Unsubscribe(_token);
    _token = 0;
}

void BonusTimeOfferStandIn::OnOpened() {
    _isOpen = true;
    ++_timesShown;
    if (autoChoice != Choice::Wait) StartRoutine(DecideLater());
}

engine::Routine BonusTimeOfferStandIn::DecideLater() {
    co_await engine::WaitForSeconds{decisionDelay};
    // The choice is read after the delay, so a change made meanwhile counts. If the offer was
    // closed in between, Buy and Decline do nothing.
    if (autoChoice == Choice::Buy) Buy();
    else if (autoChoice == Choice::Decline) Decline();
}

bool BonusTimeOfferStandIn::Buy() {
    if (!_isOpen) return false;
    class PurchaseManager* purchases = WexoToolKit::Instance().PurchaseManager();
    // With no store or product the offer still closes, so that whoever waits for the closed event
    // can go on.
    if (!purchases || !bonusTimeProductConfig) {
        Close();
        return true;
    }
    // The store may answer after this component is destroyed, so the callbacks hold a checked
    // reference and not a bare this. Until the answer comes the offer stays open.
    const engine::Ref<BonusTimeOfferStandIn> self(this);
    auto close = [self](const auto&...) {
        if (BonusTimeOfferStandIn* offer = self.Get()) offer->Close();
    };
    purchases->BuyProduct(bonusTimeProductConfig->productId, close, close);
    return true;
}

bool BonusTimeOfferStandIn::Decline() {
    if (!_isOpen) return false;
    Close();
    return true;
}

void BonusTimeOfferStandIn::Close() {
    // Keeps a late store answer, arriving after Decline, from raising the closed event again.
    if (!_isOpen) return;
    _isOpen = false;
    if (bonusTimePopupClosedEvent) bonusTimePopupClosedEvent->Raise();
}

} // namespace game
