/*
 * Fills the cells of the shop grid from an ItemData and reports clicks on them. Initialize stores
 * the item, sets what stays fixed for it (icon, name, store price), puts the outline on an
 * equipped item and ends in the virtual UpdateItem, which can be called again whenever the item's
 * state changes. The two derived cells override UpdateItem and run the base version only when
 * their consent or subscription block is not in the way. The outline is kept apart from that
 * state, so a refresh does not move the selection.
 */
#include "game/Scripts/UI/Shop/Items/ShopItem.h"

#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"
#include "game/Components/PurchaseableEntities/PurchaseableEntitiesUtils.h"
#include "game/Components/Selector/Core/Utils/EventPassThrough.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Scripts/Core/Shop/ItemData.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/UI/Shop/Items/ShopItemPurchaseItem.h"
#include "game/WexoToolKit/Runtime/Core/MonetisationManager.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

bool ConsentApplied() {
    MonetisationManager* consent = WexoToolKit::Instance().MonetizationManager();
    return consent && consent->IsConsentApplyed();
}

} // namespace

void ShopItem::Awake() {
    _passThrough = gameObject()->GetComponent<EventPassThrough>();
    engine::Ref<ShopItem> self(this);
    if (EventPassThrough* passThrough = _passThrough.Get()) {
        _clickToken = passThrough->OnClick.Subscribe([self] {
            if (ShopItem* cell = self.Get()) cell->HandleOnClicked();
        });
    }
}

void ShopItem::OnDestroy() {
    if (EventPassThrough* passThrough = _passThrough.Get()) passThrough->OnClick.Unsubscribe(_clickToken);
}

void ShopItem::HandleOnClicked() {
    OnClicked.Invoke(this);
    if (playSoundEvent) playSoundEvent->Play(SoundClipType::Botton);
}

void ShopItem::Initialize(ItemData* item, const ItemSkinImageData& imageData) {
    // The item is stored even when null: GetItemData then returns null and later UpdateItem calls
    // do nothing, while the visuals stay as they were.
    _itemData = item;
    if (!item) return;
    SetupPersistent(imageData);
    SetSelected(item->IsEquipped());
    UpdateItem();
}

void ShopItem::SetupPersistent(const ItemSkinImageData& imageData) {
    if (!_itemData) return;
    if (engine::Image* icon = iconImage.Get()) {
        // An item without an image name keeps the sprite already on the icon, but the category's
        // position and size are applied either way.
        if (!_itemData->Image().empty()) icon->SetSprite(UiSprites::Find(_itemData->Image()));
        icon->rectTransform()->SetAnchoredPosition({imageData.position.x, imageData.position.y});
        icon->rectTransform()->SetSizeDelta(imageData.rectSize);
    }
    if (engine::Text* title = titleText.Get()) title->SetText(_itemData->Title());
    const PurchaseRuleParams& rule = _itemData->GetPurchaseRuleParams();
    // Only a store product has a localised price to fetch, so other rules stop here. If the
    // toolkit has no purchase manager or does not know the product, the locked text keeps its
    // present content.
    if (rule.purchaseRuleType != PurchaseRuleType::NonConsumable) return;
    PurchaseManager* purchases = WexoToolKit::Instance().PurchaseManager();
    if (!purchases) return;
    const std::optional<ProductData> product = purchases->GetProductData(PurchaseableEntitiesUtils::GetProductId(rule.productId));
    if (product && lockedText.Get()) lockedText->SetText(product->localizedPriceString);
}

void ShopItem::UpdateItem() {
    if (!_itemData) return;
    const bool purchased = _itemData->GetPurchased();
    const bool locked = _itemData->IsLocked();
    Show(purchasedObject, purchased);
    // The not-purchased marker needs both flags false: an unbought, locked item shows the lock
    // alone, and an unbought, unlocked one shows this marker alone.
    Show(notPurchasedObject, !purchased && !locked);
    Show(equippedObject, _itemData->IsEquipped());
    Show(purchaseNotifier, _itemData->CanPurchase());
    Show(lockedObject, locked);
    if (ShopItemPurchaseItem* line = purchaseItem.Get()) line->Initialize(*_itemData);
}

void ShopItem::SetSelected(bool selected) { Show(selectedOutline, selected); }

// The outline's active flag is the only record of the selection, so a cell without an outline
// object reports false even after SetSelected(true).
bool ShopItem::IsSelected() const {
    const engine::GameObject* outline = selectedOutline.Get();
    return outline && outline->activeSelf();
}

// An unset reference is skipped, which lets a prefab leave out state objects it does not need.
void ShopItem::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void BrightShopItem::Initialize(ItemData* item, const ItemSkinImageData& imageData) {
    ShopItem::Initialize(item, imageData);
    // The base Initialize calls this class's UpdateItem, which leaves the marker untouched while
    // consent is missing. It is therefore hidden here, after the base call, and stays hidden until
    // a refresh finds the consent applied.
    if (!ConsentApplied()) Show(notPurchasedObject, false);
}

void BrightShopItem::UpdateItem() {
    if (!_itemData) return;
    const bool applied = ConsentApplied();
    Show(brightLockedObject, !applied);
    if (applied) ShopItem::UpdateItem();
    // Set outside the branch because the base refresh, which would also set the badge, is skipped
    // without consent.
    Show(purchaseNotifier, _itemData->CanPurchase());
}

void PremiumShopItem::UpdateItem() {
    if (!_itemData) return;
    // A subscription item that is not yet purchased gives true and shows the subscription block.
    // Once purchased, it gives false, and the price container and the normal state objects take
    // over.
    const bool offer = _itemData->GetPurchaseRuleParams().purchaseRuleType == PurchaseRuleType::Subscription && !_itemData->GetPurchased();
    Show(subscriptionContainer, offer);
    Show(priceContainer, !offer);
    if (!offer) ShopItem::UpdateItem();
    Show(purchaseNotifier, _itemData->CanPurchase());
}

} // namespace game
