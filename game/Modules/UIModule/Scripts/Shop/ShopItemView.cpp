/*
 * Draws one shop cell from its item and reports presses on it. Init copies the item's state into
 * the cell, and Unlock later changes both the cell and the item. Selection and the random pick
 * both animate the outline through _outlineTween, so a new animation first kills the one before
 * it.
 */
#include "game/Modules/UIModule/Scripts/Shop/ShopItemView.h"

#include "game/Components/UI/UiSprites.h"
#include "game/Scripts/Core/Shop/ItemData.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ShopItemView::Awake() {
    _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    _imageOutline = gameObject()->GetComponent<engine::Image>();
}

void ShopItemView::Init(ItemData* itemData) {
    if (engine::GameObject* holder = _imageHolder.Get()) holder->SetActive(false);
    if (engine::Image* outline = _imageOutline.Get()) {
        // Changing alpha alone keeps the outline's tint for the later fades.
        engine::Color color = outline->color();
        color.a = 0.0f;
        outline->SetColor(color);
    }
    _itemData = itemData;
    _hash = itemData ? itemData->Hash() : std::string();
    _isPurchased = itemData && itemData->GetPurchased();
    _itemSkin = itemData ? itemData->ItemSkin() : nullptr;
    if (engine::Image* bg = _imageBg.Get()) bg->SetSprite(_isPurchased ? _openedCell : _lockedCell);
    if (_isPurchased) SetImage();
}

void ShopItemView::SetImage() {
    if (engine::GameObject* holder = _imageHolder.Get()) holder->SetActive(true);
    engine::Image* image = _image.Get();
    if (!image || !_itemData || _itemData->Title().empty()) return;
    // When no sprite has this name, the image keeps the one it had.
    if (std::shared_ptr<engine::Sprite> sprite = UiSprites::Find(_itemData->Title())) image->SetSprite(std::move(sprite));
}

void ShopItemView::SetSelected(bool selected) {
    if (!_isPurchased) return;
    SetImage();
    if (engine::Image* bg = _imageBg.Get()) bg->SetSprite(_openedCell);
    FadeOutline(selected ? 1.0f : 0.0f);
}

void ShopItemView::FadeOutline(float to) {
    engine::Image* outline = _imageOutline.Get();
    if (!outline) return;
    if (_outlineTween) _outlineTween->Kill();
    _outlineTween = engine::Tweens::Fade(outline, to, _animTime * 0.5f);
    _outlineTween->SetLink(gameObject());
}

void ShopItemView::ScaleAnim() {
    engine::Image* outline = _imageOutline.Get();
    if (!outline) return;
    if (_outlineTween) _outlineTween->Kill();
    // The two fades run one after the other: with _animTime 0.3 that is 0.15 s in and 0.15 s out.
    // The whole sequence is stored as the outline tween, so a selection made during the blink
    // stops both halves.
    std::shared_ptr<engine::Sequence> blink = engine::Tweens::MakeSequence();
    blink->Append(engine::Tweens::Fade(outline, 1.0f, _animTime * 0.5f));
    blink->Append(engine::Tweens::Fade(outline, 0.0f, _animTime * 0.5f));
    blink->SetLink(gameObject());
    _outlineTween = blink;
}

void ShopItemView::Unlock() {
    // Set before OnClicked is raised, because the grid answers with SetSelected, which returns
    // early on a cell that is not purchased.
    _isPurchased = true;
    if (_itemData) _itemData->SetPurchased(true, true);
    if (engine::Image* bg = _imageBg.Get()) bg->SetSprite(_openedCell);
    SetImage();
    OnClicked.Invoke(this);
}

void ShopItemView::OnPointerDown(engine::PointerEventData&) {
    if (_isPurchased) OnClicked.Invoke(this);
}

float ShopItemView::RectYPos() const {
    const engine::RectTransform* rect = _rectTransform.Get();
    return rect ? rect->offsetMin().y : 0.0f;
}

} // namespace game
