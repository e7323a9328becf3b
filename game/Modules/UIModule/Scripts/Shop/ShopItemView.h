#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"
#include "engine/ui/EventHandlers.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Tween;
} // namespace engine

namespace game {

class ItemData;
class Skin;

// One cell of the template shop's grid. Its object's own image is the selection outline. A
// purchased cell shows the item's image on the opened background and can be pressed (raising the
// OnClicked shared by every cell); a locked cell shows the locked background and ignores presses.
class ShopItemView : public engine::Component, public engine::IPointerDownHandler {
public:
    // Raised with the pressed or unlocked cell; shared by all cells.
    static inline engine::Signal<ShopItemView*> OnClicked;

    // Takes the item (not owned): hides the image and the outline, then shows the item as it is
    // owned or locked. The item image is the interface sprite named by the item's title (none
    // when the title is empty).
    void Init(ItemData* itemData);
    // Purchased cells only: shows the image on the opened background and fades the outline in
    // (selected) or out over half of _animTime.
    void SetSelected(bool selected);
    // Blinks the outline: in over half of _animTime, then out again.
    void ScaleAnim();
    // Marks the cell and its item purchased (the item is written to the shop file), shows it as
    // opened and raises OnClicked with it.
    void Unlock();
    void OnPointerDown(engine::PointerEventData& data) override;

    bool IsPurchased() const { return _isPurchased; }
    const std::string& Hash() const { return _hash; }
    Skin* ItemSkin() const { return _itemSkin; }
    ItemData* itemData() const { return _itemData; }
    engine::Image* imageOutline() const { return _imageOutline.Get(); }
    // The lower offset y of the cell's rectangle (0 without one).
    float RectYPos() const;

protected:
    // Takes the own rectangle and the outline image.
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct ShopItemViewTestAccess;
    friend struct TemplateUiSetup;

    void SetImage();
    void FadeOutline(float to);

    std::shared_ptr<engine::Sprite> _openedCell;
    std::shared_ptr<engine::Sprite> _lockedCell;
    engine::Ref<engine::Image> _imageBg;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _imageHolder;
    float _animTime = 0.3f;

    engine::Ref<engine::Image> _imageOutline;
    bool _isPurchased = false;
    std::string _hash;
    Skin* _itemSkin = nullptr;
    engine::Ref<engine::RectTransform> _rectTransform;
    ItemData* _itemData = nullptr;
    std::shared_ptr<engine::Tween> _outlineTween;
};

} // namespace game
