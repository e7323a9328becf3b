/*
 * Connects one shop view to its product configuration. InitializeIapShopItemConfig stores the
 * configuration and refreshes the ownership look and the price; a click then asks the
 * configuration to purchase, and its callbacks lead back to this view. Derived views override the
 * virtual steps and call the base's.
 */
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Items/IapShopItem.h"

#include "game/Components/IapShop/IapShopItemConfig.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

// Replaces every {0}: "Only {0}" with "$4.99" gives "Only $4.99". The search goes on behind the
// inserted value, so a value that itself contains {0} cannot loop forever.
std::string Fill(std::string format, const std::string& value) {
    for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size())) format.replace(at, 3, value);
    return format;
}

} // namespace

void IapShopItem::Awake() {
    // The click handler holds a reference that is checked at each call, not a raw `this`.
    engine::Ref<IapShopItem> self(this);
    if (engine::Button* button = purchaseButton.Get()) _clickToken = button->Clicked.Subscribe([self] {
        if (IapShopItem* item = self.Get()) item->OnPurchaseClick();
    });
}

void IapShopItem::OnDestroy() {
    if (engine::Button* button = purchaseButton.Get()) button->Clicked.Unsubscribe(_clickToken);
}

void IapShopItem::InitializeIapShopItemConfig(IapShopItemConfig* config) {
    itemConfig = config;
    // Both calls are virtual and read itemConfig, so it is stored first; with null, the first
    // warns and the second returns.
    UpdatePurchaseUI();
    SetupPersistentUI();
}

void IapShopItem::SetupPersistentUI() {
    engine::Text* text = priceText.Get();
    if (!itemConfig || !text) return;
    const ProductData product = itemConfig->GetProductData();
    if (itemConfig->HasPriceFormat()) {
        // Switching rich text off and on makes the text parse its tags again.
        text->SetSupportRichText(false);
        text->SetText(Fill(itemConfig->PriceFormat(), product.localizedPriceString));
        text->SetSupportRichText(true);
    } else {
        text->SetText(itemConfig->HasCustomPriceText() ? itemConfig->CustomPriceText() : product.localizedPriceString);
    }
}

void IapShopItem::OnPurchaseClick() {
    if (!itemConfig) {
        engine::Log::Warning("ItemConfig is null, cannot process purchase");
        return;
    }
    engine::Log::Info("Purchase clicked for item: {0}", itemConfig->ProductName());
    // The purchase may finish after the shop has been closed and the view destroyed, so the
    // callbacks check the reference before calling back.
    engine::Ref<IapShopItem> self(this);
    itemConfig->TryPurchase(
        [self](const std::optional<ProductData>& product) {
            if (IapShopItem* item = self.Get()) item->OnPurchaseSuccess(product);
        },
        [self](const std::optional<ProductData>& product) {
            if (IapShopItem* item = self.Get()) item->OnPurchaseFailure(product);
        });
}

void IapShopItem::OnPurchaseSuccess(const std::optional<ProductData>& product) {
    if (product) engine::Log::Info("Purchase successful for item: {0}", product->productId);
    // Ownership is read again from the configuration, not assumed from the success, so a product
    // that can be bought repeatedly keeps its button.
    UpdatePurchaseUI();
}

void IapShopItem::OnPurchaseFailure(const std::optional<ProductData>& product) {
    // Ownership has not changed, so the look stays as it is.
    if (product) engine::Log::Warning("Purchase failed for item: {0}", product->productId);
}

void IapShopItem::UpdatePurchaseUI() {
    if (!itemConfig) {
        engine::Log::Warning("ItemConfig is null, cannot update UI");
        return;
    }
    const bool owned = itemConfig->IsPurchased();
    if (engine::Button* button = purchaseButton.Get()) button->SetInteractable(!owned);
    if (engine::GameObject* shown = purchasedState.Get()) shown->SetActive(owned);
    if (engine::GameObject* shown = notPurchasedState.Get()) shown->SetActive(!owned);
}

} // namespace game
