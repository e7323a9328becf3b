#pragma once

#include "game/Components/PurchaseableEntities/PurchaseRuleType.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/signals/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace game {

class Currency;
class ItemData;
class ShopItemPurchaseItem;

// The base of the shop's manage buttons: a click of its button (when it has one) is reported.
class ShopManageButton : public engine::Component {
public:
    engine::Signal<> OnClicked;

    // Stores the item.
    virtual void Initialize(ItemData* item) { _itemData = item; }
    ItemData* GetItemData() const { return _itemData; }

protected:
    friend class ShopScreenSetup;
    friend struct ShopManageButtonTestAccess;

    engine::Ref<engine::Button> _button;

    void Awake() override;
    void OnDestroy() override { OnDestroyed(); }
    // Removes the button's listener; overrides call it.
    virtual void OnDestroyed();
    bool WantsUpdate() const override { return false; }

    ItemData* _itemData = nullptr;

private:
    engine::SubscriptionToken _clickToken = 0;
};

// The look of the buy button for one purchase rule: its background, and the colour and label
// that tell paying from watching an ad (an empty label keeps the current one).
struct BuyShopItemCurrencyData {
    PurchaseRuleType purchaseRuleType = PurchaseRuleType::Currency;
    std::shared_ptr<engine::Sprite> bgSprite;
    engine::Color color = engine::Color::white();
    std::string label;
};

// Buy: the price line, a background by purchase rule, always pressable (a press without enough
// currency reaches the currency processor, which opens the paid-product shop on that currency).
class BuyShopManageButton : public ShopManageButton {
public:
    engine::Ref<ShopItemPurchaseItem> purchaseItem;
    std::vector<BuyShopItemCurrencyData> bgPerCurrenciesData;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Text> labelText;

    void Initialize(ItemData* item) override;
    void UpdateInteractability();
    void UpdateBg();

protected:
    void OnDestroyed() override;

private:
    Currency* _currency = nullptr;
    engine::SubscriptionToken _currencyToken = 0;
};

// A store product: its price, "Get" when it opens the paid-product shop, "$0.01" before the
// toolkit has started or when the store does not know the product.
class NonConsumableManageButton : public ShopManageButton {
public:
    static constexpr const char* PlaceholderPrice = "$0.01";
    static constexpr const char* OPEN_SHOP_TEXT = "Get";

    engine::Ref<engine::Text> priceText;

    void Initialize(ItemData* item) override;
};

} // namespace game
