/*
 * Presents one evolution in the selector with its icon, title, price and one of three buttons:
 * get, equip or equipped. Initialize stores the evolution, connects the buttons and draws the
 * first state. Each click handler changes the evolution, by purchase or by SetEquipped, and then
 * calls UpdateButtons, which reads the state back from the evolution instead of keeping a copy.
 * The price text is written at setup alone.
 */
#include "game/Scripts/UI/Evolutions/EvolutionScrollItem.h"

#include "game/Components/Selector/Core/Utils/EventPassThrough.h"
#include "game/Modules/Tutorial/TutorialTarget.h"
#include "game/Module/Utils/Scripts/Extensions/FloatToUiExtension.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {

namespace {

void Show(const engine::Ref<EventPassThrough>& button, bool shown) {
    if (EventPassThrough* target = button.Get()) target->gameObject()->SetActive(shown);
}

} // namespace

void EvolutionScrollItem::Initialize(EvolutionProduct* evolution, float scrollValue) {
    _evolution = evolution;
    SetScrollValue(scrollValue);
    // Remembers the size the rect has at setup.
    if (engine::RectTransform* rect = _rectTransform.Get()) _originalSize = rect->sizeDelta();
    if (evolution && evolution->iconTemplate.IsSet() && _container) _container->InstantiatePrefab(evolution->iconTemplate.name, transform());
    if (engine::Text* title = titleText.Get()) title->SetText(evolution ? evolution->title : std::string());
    // Drops the bindings of an earlier Initialize, so that a reused item does not handle a click
    // twice.
    Unbind();
    engine::Ref<EvolutionScrollItem> self(this);
    // Turns a member function into a click handler that first checks the item is still alive. The
    // inner lambda copies both the Ref and the member pointer, so it can outlive this call.
    auto bind = [self](void (EvolutionScrollItem::*handler)()) {
        return [self, handler] {
            if (EvolutionScrollItem* item = self.Get()) (item->*handler)();
        };
    };
    if (EventPassThrough* button = getButton.Get()) _getToken = button->OnClick.Subscribe(bind(&EvolutionScrollItem::OnGetButtonClick));
    if (EventPassThrough* button = equipButton.Get()) _equipToken = button->OnClick.Subscribe(bind(&EvolutionScrollItem::OnEquipButtonClick));
    if (EventPassThrough* button = equippedButton.Get()) _equippedToken = button->OnClick.Subscribe(bind(&EvolutionScrollItem::OnEquippedButtonClick));
    UpdateButtons();
    SetupPriceText();
}

void EvolutionScrollItem::Unbind() {
    if (EventPassThrough* button = getButton.Get()) button->OnClick.Unsubscribe(_getToken);
    if (EventPassThrough* button = equipButton.Get()) button->OnClick.Unsubscribe(_equipToken);
    if (EventPassThrough* button = equippedButton.Get()) button->OnClick.Unsubscribe(_equippedToken);
    _getToken = _equipToken = _equippedToken = 0;
}

// The three conditions exclude each other, so one button shows at a time: not purchased gives get,
// purchased and equipped gives equipped, purchased but not equipped gives equip. Without an
// evolution the buttons stay as they were.
void EvolutionScrollItem::UpdateButtons() {
    if (!_evolution) return;
    const bool purchased = _evolution->IsPurchased();
    const bool equipped = _evolution->IsEquipped();
    Show(getButton, !purchased);
    Show(equippedButton, purchased && equipped);
    Show(equipButton, purchased && !equipped);
    MarkLentEquipButton();
}

// Called from UpdateButtons, which has already checked _evolution. While the evolution's purchase
// is a fake one, its equip button is a tutorial target; afterwards the target is disabled rather
// than removed, so a later loan can enable it again.
void EvolutionScrollItem::MarkLentEquipButton() {
    EventPassThrough* button = equipButton.Get();
    if (!button) return;
    const bool lent = _evolution->FakePurchaseState();
    if (lent) TutorialTarget::Mark(button->gameObject(), LENT_EQUIP_TARGET)->SetEnabled(true);
    else if (auto* target = button->gameObject()->GetComponent<TutorialTarget>()) target->SetEnabled(false);
}

void EvolutionScrollItem::SetupPriceText() {
    engine::Text* text = priceText.Get();
    if (!_evolution || !text) return;
    // A currency evolution has no store record: its price is the currency amount; one without a
    // product has no price.
    const PurchaseRuleParams& rule = _evolution->RuleParams();
    std::string price;
    // "{0}" asks for the bare amount; the surrounding text comes from priceFormat below.
    if (rule.purchaseRuleType == PurchaseRuleType::Currency) price = FloatToUiExtension::ToUiFormat(rule.price, "{0}");
    else if (!rule.productId.empty()) price = _evolution->GetProductData().localizedPriceString;
    try {
        // The format is known only at run time, so fmt checks it here and throws on a bad one.
        // With price "250", "Buy {0}" gives "Buy 250", while "{1}" has no matching argument and
        // falls back to plain "250". An empty price still goes through the format, so its fixed
        // text remains.
        text->SetText(fmt::format(fmt::runtime(priceFormat), price));
    } catch (const fmt::format_error&) {
        engine::Log::Error("[EvolutionScrollItem] Bad price format '{0}'", priceFormat);
        text->SetText(price);
    }
}

void EvolutionScrollItem::SendAnalytics() {
    // Writes a log line and nothing else.
    if (_evolution) engine::Log::Info("[EvolutionScrollItem] Buy button appeared: {0} at selector", _evolution->RuleParams().productId);
}

void EvolutionScrollItem::OnGetButtonClick() {
    if (!_evolution) return;
    engine::Ref<EvolutionScrollItem> self(this);
    // The buttons change when the callback arrives, not on the click, and the Ref covers an item
    // destroyed in the meantime. The last argument is the product id with a prefix: "wings"
    // becomes "selector_wings".
    _evolution->TryPurchase(
        [self](const PurchaseCallbackData*) {
            if (EvolutionScrollItem* item = self.Get()) item->UpdateButtons();
        },
        nullptr, fmt::format("selector_{0}", _evolution->RuleParams().productId));
}

void EvolutionScrollItem::OnEquipButtonClick() {
    if (!_evolution) return;
    _evolution->SetEquipped(true);
    // Refreshes this item's buttons alone; other items showing an evolution have to be updated by
    // their owner.
    UpdateButtons();
}

void EvolutionScrollItem::OnEquippedButtonClick() {
    if (!_evolution) return;
    // The equipped button works as a toggle: pressing it takes the evolution off and brings the
    // equip button back.
    _evolution->SetEquipped(false);
    UpdateButtons();
}

} // namespace game
