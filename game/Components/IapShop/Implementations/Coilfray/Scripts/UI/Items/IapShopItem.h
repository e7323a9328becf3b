#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <optional>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

class IapShopItemConfig;

// One paid product in the shop: its store price, a purchase button and the looks of an owned and a
// not-owned product. Ownership and the price are read anew at every set-up and after every
// successful purchase.
class IapShopItem : public engine::Component {
public:
    engine::Ref<engine::Button> purchaseButton;
    engine::Ref<engine::Text> priceText;
    // Shown when owned.
    engine::Ref<engine::GameObject> purchasedState;
    // Shown when not owned.
    engine::Ref<engine::GameObject> notPurchasedState;
    IapShopItemConfig* itemConfig = nullptr;

    engine::Button* PurchaseButton() const { return purchaseButton.Get(); }
    engine::Text* PriceText() const { return priceText.Get(); }
    IapShopItemConfig* ItemConfig() const { return itemConfig; }

    // Keeps the configuration, then shows its ownership and its price.
    virtual void InitializeIapShopItemConfig(IapShopItemConfig* config);
    // The price text: priceFormat around the store's price, else the custom text, else the price.
    virtual void SetupPersistentUI();
    // Buys the product (a warning without a configuration).
    virtual void OnPurchaseClick();
    virtual void OnPurchaseSuccess(const std::optional<ProductData>& product);
    virtual void OnPurchaseFailure(const std::optional<ProductData>& product);
    // The button is interactable exactly when the product is not owned; the matching look shows.
    virtual void UpdatePurchaseUI();

protected:
    // Follows the purchase button's clicks.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::SubscriptionToken _clickToken = 0;
};

} // namespace game
