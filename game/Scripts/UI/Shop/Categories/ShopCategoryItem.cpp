/*
 * Drives the look of one tab and turns its button's click into OnClicked with the tab itself,
 * which lets one handler serve a whole row. Parts that are not set are skipped.
 */
#include "game/Scripts/UI/Shop/Categories/ShopCategoryItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void ShopCategoryItem::Awake() {
    engine::Button* clickable = button.Get();
    if (!clickable) return;
    // The button may outlive the tab, so the callback checks that the tab is still there.
    engine::Ref<ShopCategoryItem> self(this);
    _clickToken = clickable->Clicked.Subscribe([self] {
        if (ShopCategoryItem* tab = self.Get()) tab->OnClicked.Invoke(tab);
    });
}

void ShopCategoryItem::OnDestroy() {
    if (engine::Button* clickable = button.Get()) clickable->Clicked.Unsubscribe(_clickToken);
}

void ShopCategoryItem::SetTitle(const std::string& text) {
    if (engine::Text* label = title.Get()) label->SetText(text);
}

void ShopCategoryItem::SetPurchaseNotifier(bool shown) {
    if (engine::GameObject* badge = purchaseNotifier.Get()) badge->SetActive(shown);
}

void ShopCategoryItem::SetSelected(bool isSelected) {
    if (engine::GameObject* look = selected.Get()) look->SetActive(isSelected);
    if (engine::GameObject* look = unselected.Get()) look->SetActive(!isSelected);
}

// Read back from the selected look, not stored: a tab without that look reports false even after
// SetSelected(true).
bool ShopCategoryItem::IsSelected() const {
    const engine::GameObject* look = selected.Get();
    return look && look->activeSelf();
}

} // namespace game
