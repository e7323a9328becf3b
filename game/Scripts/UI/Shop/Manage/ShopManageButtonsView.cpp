/*
 * Chooses the kind of button an item needs from its purchase rule, ownership and equipped state,
 * and replaces the shown button with a new instance of the matching prefab. Initialize drives the
 * whole path: clear the old button, pick the type, find its prefab, instantiate it, hand it the
 * item and listen for its click. The click is passed on as the type picked at that moment, so a
 * change in the item's state shows only after Initialize runs again.
 */
#include "game/Scripts/UI/Shop/Manage/ShopManageButtonsView.h"

#include "game/Scripts/Core/Shop/ItemData.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButton.h"
#include "game/WexoToolKit/Runtime/Core/MonetisationManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace game {

ShopManageButtonType ShopManageButtonsView::ButtonTypeFor(const ItemData& item) {
    const PurchaseRuleType rule = item.GetPurchaseRuleParams().purchaseRuleType;
    const bool purchased = item.GetPurchased();
    // Tested before ownership, so even a purchased item of this rule keeps the Bright button until
    // the consent is applied; a missing manager counts as no consent.
    if (rule == PurchaseRuleType::Bright) {
        MonetisationManager* consent = WexoToolKit::Instance().MonetizationManager();
        if (!consent || !consent->IsConsentApplyed()) return ShopManageButtonType::Bright;
    }
    if (rule == PurchaseRuleType::Subscription && !purchased) return ShopManageButtonType::Subscription;
    // Ownership outranks the remaining rules: a purchased subscription or store product gets Equip
    // or Equipped here.
    if (purchased) return item.IsEquipped() ? ShopManageButtonType::Equipped : ShopManageButtonType::Equip;
    if (rule == PurchaseRuleType::NonConsumable) return ShopManageButtonType::NonConsumable;
    if (rule == PurchaseRuleType::BattlePass) return ShopManageButtonType::BattlePass;
    // Currency and rewarded-ad items end here, as does an unpurchased Bright item once the consent
    // is applied.
    return ShopManageButtonType::Buy;
}

void ShopManageButtonsView::Clear() {
    if (ShopManageButton* button = _currentButton.Get()) {
        button->OnClicked.Unsubscribe(_buttonToken);
        engine::GameObject::Destroy(button->gameObject());
    }
    _currentButton = nullptr;
    _buttonToken = 0;
}

const ShopManageButtonsViewData* ShopManageButtonsView::GetButton(ShopManageButtonType type) const {
    for (const ShopManageButtonsViewData& entry : buttons) {
        if (entry.manageType == type) return &entry;
    }
    return nullptr;
}

void ShopManageButtonsView::Initialize(ItemData* item) {
    Clear();
    if (!item) return;
    _currentType = ButtonTypeFor(*item);
    const ShopManageButtonsViewData* entry = GetButton(_currentType);
    if (!entry) {
        engine::Log::Error("[ShopManageButtonsView] Button not found: {0}", EnumName(_currentType));
        return;
    }
    engine::Transform* parent = container.Get() ? container.Get() : transform();
    engine::GameObject* object = _container ? _container->InstantiatePrefab(entry->button, parent) : nullptr;
    ShopManageButton* button = object ? object->GetComponentInChildren<ShopManageButton>(true) : nullptr;
    if (!button) {
        engine::Log::Error("[ShopManageButtonsView] Button not found: {0}", EnumName(_currentType));
        if (object) engine::GameObject::Destroy(object);
        return;
    }
    _currentButton = button;
    // Hidden until the item is set and the click is bound, then shown in its final state.
    object->SetActive(false);
    button->Initialize(item);
    engine::Ref<ShopManageButtonsView> self(this);
    _buttonToken = button->OnClicked.Subscribe([self] {
        if (ShopManageButtonsView* view = self.Get()) view->OnButtonClicked();
    });
    object->SetActive(true);
    if (engine::Text* name = skinNameText.Get()) name->SetText(item->Title());
    SetLabel(item->GetSubCategory());
}

void ShopManageButtonsView::SetLabel(const SubCategory* subCategory) {
    for (const ShopItemLabelData& entry : labels) {
        // Compares pointers, so a null sub-category shows just the labels whose own sub-category
        // is null.
        if (engine::GameObject* label = entry.label.Get()) label->SetActive(entry.subCategory == subCategory);
    }
}

} // namespace game
