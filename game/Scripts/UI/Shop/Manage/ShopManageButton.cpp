/*
 * Drives the buttons that act on the selected shop item: a shared base that forwards clicks, a buy
 * button with a price line and a background per purchase rule, and a button for store products
 * that shows the localised price. Each Initialize calls the base version first and then fills in
 * its own visuals. Subscriptions are made in Awake and in the buy button's Initialize, and are
 * given back in OnDestroyed.
 */
#include "game/Scripts/UI/Shop/Manage/ShopManageButton.h"

#include "game/Components/PurchaseableEntities/PurchaseableEntitiesUtils.h"
#include "game/Scripts/Core/Shop/ItemData.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/Shop/Items/ShopItemPurchaseItem.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void ShopManageButton::Awake() {
    engine::Button* button = _button.Get();
    if (!button) return;
    engine::Ref<ShopManageButton> self(this);
    _clickToken = button->Clicked.Subscribe([self] {
        if (ShopManageButton* owner = self.Get()) owner->OnClicked.Invoke();
    });
}

void ShopManageButton::OnDestroyed() {
    if (engine::Button* button = _button.Get()) button->Clicked.Unsubscribe(_clickToken);
    _clickToken = 0;
}

void BuyShopManageButton::Initialize(ItemData* item) {
    ShopManageButton::Initialize(item);
    if (!item) return;
    if (ShopItemPurchaseItem* line = purchaseItem.Get()) line->Initialize(*item);
    const PurchaseRuleParams& rule = item->GetPurchaseRuleParams();
    // The check on _currency keeps the button to one subscription, matching the single token that
    // OnDestroyed returns. Initialising the button again therefore does not add a second listener.
    if (rule.purchaseRuleType == PurchaseRuleType::Currency && rule.currency && !_currency) {
        _currency = rule.currency;
        engine::Ref<BuyShopManageButton> self(this);
        _currencyToken = _currency->OnValueChanged.Subscribe([self](const CurrencyData&) {
            if (BuyShopManageButton* button = self.Get()) button->UpdateInteractability();
        });
    }
    UpdateInteractability();
    UpdateBg();
}

void BuyShopManageButton::UpdateInteractability() {
    if (engine::Button* button = _button.Get()) button->SetInteractable(true);
}

void BuyShopManageButton::UpdateBg() {
    if (!_itemData) return;
    const PurchaseRuleType rule = _itemData->GetPurchaseRuleParams().purchaseRuleType;
    for (const BuyShopItemCurrencyData& entry : bgPerCurrenciesData) {
        // The first entry with the item's rule wins and ends the search, so the order of the list
        // matters when a rule appears twice. Without a match the button keeps its present look.
        if (entry.purchaseRuleType != rule) continue;
        if (engine::Image* image = bgImage.Get()) {
            // The sprite and the label are optional in an entry and keep their current value when
            // missing; the colour is applied in every case, so an entry has to set it.
            if (entry.bgSprite) image->SetSprite(entry.bgSprite);
            image->SetColor(entry.color);
        }
        if (engine::Text* label = labelText.Get(); label && !entry.label.empty()) label->SetText(entry.label);
        return;
    }
}

void BuyShopManageButton::OnDestroyed() {
    ShopManageButton::OnDestroyed();
    if (_currency) _currency->OnValueChanged.Unsubscribe(_currencyToken);
    // Clearing the pointer makes a second call skip the unsubscribe and lets a later Initialize
    // subscribe anew.
    _currency = nullptr;
}

void NonConsumableManageButton::Initialize(ItemData* item) {
    ShopManageButton::Initialize(item);
    engine::Text* text = priceText.Get();
    if (!item || !text) return;
    const PurchaseRuleParams& rule = item->GetPurchaseRuleParams();
    // This check comes first, so until the toolkit is initialised even an item that opens the shop
    // shows the placeholder. The text is not refreshed later by itself; Initialize has to be
    // called again to show the real price.
    if (!WexoToolKit::Instance().wasInitialized()) {
        text->SetText(PlaceholderPrice);
        return;
    }
    // Such an item shows a fixed text, so no product lookup is made for it.
    if (rule.openShopOnPurchase) {
        text->SetText(OPEN_SHOP_TEXT);
        return;
    }
    PurchaseManager* purchases = WexoToolKit::Instance().PurchaseManager();
    const std::optional<ProductData> product =
        purchases ? purchases->GetProductData(PurchaseableEntitiesUtils::GetProductId(rule.productId)) : std::nullopt;
    // A missing purchase manager and an unknown product both end as an empty optional and give the
    // same placeholder.
    text->SetText(product ? product->localizedPriceString : std::string(PlaceholderPrice));
}

} // namespace game
