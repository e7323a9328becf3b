/*
 * Switches one category tab between its active and inactive look and reports presses on it. The
 * background's size is measured first, in Awake or Init, and SetEnabled works from that measure. A
 * press changes nothing here: it raises OnClicked, and the bar answers with SetEnabled.
 */
#include "game/Modules/UIModule/Scripts/Shop/TopBarItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

engine::RectTransform* RectOf(engine::Image* image) { return image ? dynamic_cast<engine::RectTransform*>(image->transform()) : nullptr; }

} // namespace

void TopBarItem::Awake() {
    if (engine::RectTransform* rect = RectOf(_bg.Get())) _startBgSizeDelta = rect->sizeDelta();
}

void TopBarItem::Init(std::shared_ptr<engine::Sprite> logo, std::shared_ptr<engine::Sprite> inactiveLogo, bool active) {
    _activeLogo = std::move(logo);
    _inActiveLogo = std::move(inactiveLogo);
    if (engine::RectTransform* rect = RectOf(_bg.Get())) _startBgSizeDelta = rect->sizeDelta();
    SetEnabled(active);
}

void TopBarItem::SetEnabled(bool active) {
    _isActive = active;
    if (engine::Image* bg = _bg.Get()) {
        if (engine::RectTransform* rect = RectOf(bg)) {
            // Computed from the start size, not the current one, so repeated switching does not
            // keep shrinking it: a height of 100 gives 80 when inactive and 100 again when active.
            rect->SetSizeDelta({_startBgSizeDelta.x, active ? _startBgSizeDelta.y : _startBgSizeDelta.y * 0.8f});
        }
        bg->SetSprite(active ? _activeBtn : _unActiveBtn);
    }
    const std::shared_ptr<engine::Sprite>& logoSprite = active ? _activeLogo : _inActiveLogo;
    if (engine::Image* logo = _logo.Get(); logo && logoSprite) {
        logo->SetSprite(logoSprite);
        // The two logos may differ in size, so the image is resized after each swap.
        logo->SetNativeSize();
    }
}

void TopBarItem::OnPointerDown(engine::PointerEventData&) { OnClicked.Invoke(this); }

} // namespace game
