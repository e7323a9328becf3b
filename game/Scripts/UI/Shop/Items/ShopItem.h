#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class EventPassThrough;
class ItemData;
class PlaySoundEvent;
class ShopItemPurchaseItem;
struct ItemSkinImageData;

// One cell of the shop's grid: the item's icon and name, its state (purchased, equipped, not purchased,
// locked), a badge while it can be bought now and its price line. A click that was not a drag
// (through the EventPassThrough on the same object) is reported with the button sound.
class ShopItem : public engine::Component {
public:
    engine::Signal<ShopItem*> OnClicked;
    PlaySoundEvent* playSoundEvent = nullptr;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> selectedOutline;
    engine::Ref<engine::GameObject> purchasedObject;
    engine::Ref<engine::GameObject> equippedObject;
    engine::Ref<engine::GameObject> notPurchasedObject;
    engine::Ref<engine::GameObject> lockedObject;
    engine::Ref<engine::GameObject> purchaseNotifier;
    engine::Ref<engine::Text> lockedText;
    engine::Ref<ShopItemPurchaseItem> purchaseItem;

    // Shows the item: icon and placement, the outline on the equipped item, then its state.
    virtual void Initialize(ItemData* item, const ItemSkinImageData& imageData);
    // The state objects and price line follow the item's current state.
    virtual void UpdateItem();
    // The icon, its placement, the item's name, and the store price of a store-product item on the locked text.
    void SetupPersistent(const ItemSkinImageData& imageData);
    void SetSelected(bool selected);

    ItemData* GetItemData() const { return _itemData; }
    bool IsSelected() const;
    void HandleOnClicked();

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);

    ItemData* _itemData = nullptr;

private:
    engine::Ref<EventPassThrough> _passThrough;
    engine::SubscriptionToken _clickToken = 0;
};

// A cell of an item unlocked by the monetisation consent: while the consent is not applied it
// shows its consent lock and no not-purchased marker.
class BrightShopItem : public ShopItem {
public:
    engine::Ref<engine::GameObject> brightLockedObject;

    void Initialize(ItemData* item, const ItemSkinImageData& imageData) override;
    void UpdateItem() override;
};

// A cell of an item that a subscription gives: an unbought subscription item shows the
// subscription block instead of the price.
class PremiumShopItem : public ShopItem {
public:
    engine::Ref<engine::GameObject> priceContainer;
    engine::Ref<engine::GameObject> subscriptionContainer;

    void UpdateItem() override;
};

} // namespace game
