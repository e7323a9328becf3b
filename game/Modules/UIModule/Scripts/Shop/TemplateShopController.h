#pragma once

#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

namespace game {

class Currency;
class ShopData;
class ShopItemView;
class ShopTopBarView;
class ShopView;

// Wires the template shop's tabs and grid to the shop data: a tab shows its category, a selected
// cell becomes its category's selected skin and is equipped (written to the shop file), and the
// grid's purchase, animation and get-coins events are passed on. Nothing is owned; the views are
// held weakly, so disposing after they are gone is safe.
class TemplateShopController {
public:
    engine::Signal<bool> OnShopAnimationValueChanged;
    engine::Signal<ShopItemView*> OnPurchasedClick;
    engine::Signal<> OnGetCoinsClick;

    // Makes the tabs, shows the first category (none when the data has none) and follows the views.
    TemplateShopController(ShopData* data, ShopTopBarView* shopTopBarView, ShopView* shopView, Currency* currency);
    TemplateShopController(const TemplateShopController&) = delete;
    TemplateShopController& operator=(const TemplateShopController&) = delete;
    ~TemplateShopController();

    // Stops following the views (safe to call twice).
    void OnDispose();

private:
    void OnCategoryClicked(int index);

    engine::Ref<ShopTopBarView> _shopTopBarView;
    engine::Ref<ShopView> _shopView;
    ShopData* _data = nullptr;
    engine::SubscriptionToken _coinsToken = 0;
    engine::SubscriptionToken _categoryToken = 0;
    engine::SubscriptionToken _purchaseToken = 0;
    engine::SubscriptionToken _animationToken = 0;
    engine::SubscriptionToken _selectedToken = 0;
};

} // namespace game
