/*
 * Runs a popup that offers a single product and closes once per opening. Setup fills in the texts,
 * showing connects the buttons and starts the effects, and hiding stops them. Buy, the store's
 * answer and the close button all meet in CloseOnce, where _isOpen lets just the first of them
 * through to Close. _purchasing blocks further presses while a purchase is under way, and both
 * flags are set afresh when the popup starts to show.
 */
#include "game/Scripts/UI/BonusTime/BonusTimePopup.h"

#include "game/Components/IapShop/BonusTimeProductConfig.h"
#include "game/Scripts/UI/ScreenNavigation.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/render/UiParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // not replaced again. The pattern must not be empty. Example: "+{0}s" with "30" becomes
    // "+30s".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

} // namespace

void BonusTimePopup::Awake() {
    // Without an opening event the popup stays uninitialised until someone else calls Init.
    if (!initialised() && openEvent) Init(openEvent);
}

void BonusTimePopup::OnInited() {
    NoParamPopup::OnInited();
    if (bonusTimeProductConfig) {
        if (engine::Text* text = bonusTimeText.Get()) {
            // The label's current text serves as the template and is overwritten, so once filled
            // it has no {0} left to replace.
            std::string filled = text->text();
            ReplaceAll(filled, "{0}", std::to_string(bonusTimeProductConfig->bonusTime));
            text->SetText(filled);
        }
        // Before the toolkit has started there is no store to give a price: the text stays empty.
        engine::Text* price = priceText.Get();
        if (price && WexoToolKit::Instance().PurchaseManager()) price->SetText(bonusTimeProductConfig->GetProductData().localizedPriceString);
    }
    SetParticles(false);
}

void BonusTimePopup::SubscribeShowElement() {
    NoParamPopup::SubscribeShowElement();
    // Showing may be announced more than once; a second subscription would run each handler twice
    // per click and lose the first tokens.
    if (_buttonsSubscribed) return;
    _buttonsSubscribed = true;
    engine::Ref<BonusTimePopup> self(this);
    if (engine::Button* buy = buyButton.Get()) _buyToken = buy->Clicked.Subscribe([self] {
        if (BonusTimePopup* popup = self.Get()) popup->Buy();
    });
    if (engine::Button* close = closeButton.Get()) _closeToken = close->Clicked.Subscribe([self] {
        if (BonusTimePopup* popup = self.Get()) popup->CloseOnce();
    });
}

void BonusTimePopup::UnsubscribeShowElement() {
    NoParamPopup::UnsubscribeShowElement();
    if (!_buttonsSubscribed) return;
    _buttonsSubscribed = false;
    if (engine::Button* buy = buyButton.Get()) buy->Clicked.Unsubscribe(_buyToken);
    if (engine::Button* close = closeButton.Get()) close->Clicked.Unsubscribe(_closeToken);
}

void BonusTimePopup::OnStartedShowing() {
    NoParamPopup::OnStartedShowing();
    // Set as the show begins, not when it ends, so the buttons already work during the fade-in.
    _isOpen = true;
    _purchasing = false;
    SetParticles(true);
}

void BonusTimePopup::OnShown() {
    NoParamPopup::OnShown();
    // Asks navigation to prefer the buy button as the selected element, once the popup is fully
    // shown.
    if (engine::Button* buy = buyButton.Get()) ScreenNavigation::PreferSelection(buy->gameObject());
}

void BonusTimePopup::OnHidden() {
    NoParamPopup::OnHidden();
    SetParticles(false);
}

void BonusTimePopup::Buy() {
    // One purchase per opening: a second press while the store works would buy twice.
    if (!_isOpen || _purchasing) return;
    if (!bonusTimeProductConfig) {
        CloseOnce();
        return;
    }
    // Set before TryPurchase, since the callback may run inside that call; CloseOnce then clears
    // the flag last.
    _purchasing = true;
    engine::Ref<BonusTimePopup> self(this);
    // One callback serves success and failure, as either ends the offer. It holds a Ref because
    // the answer can arrive after the popup is destroyed.
    auto done = [self](const std::optional<ProductData>&) {
        if (BonusTimePopup* popup = self.Get()) popup->CloseOnce();
    };
    // The purchase facade refuses (through the failure callback) while the store has failed or
    // the toolkit has not started, and for a product that is unknown, unavailable or already owned.
    bonusTimeProductConfig->TryPurchase(done, done);
}

void BonusTimePopup::CloseOnce() {
    if (!_isOpen) return;
    // Cleared before Close, so a call that comes back here while closing returns at once.
    _isOpen = false;
    _purchasing = false;
    Close();
}

void BonusTimePopup::SetParticles(bool playing) {
    for (const auto& particles : particleImages) {
        engine::UiParticleSystem* system = particles.Get();
        if (!system) continue;
        if (playing) system->Play();
        else system->Stop();
    }
}

} // namespace game
