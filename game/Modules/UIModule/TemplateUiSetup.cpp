/*
 * Builds the sample shop's and popups' templates in code and registers them with the asset types
 * they use. RegisterTemplateUi stores each builder under a prefab path. A builder makes a root
 * object under the given parent, adds its children and components, and then points the view's
 * fields at them. UiObject and CloseButton are the pieces the builders share. Sprites and the
 * popup event are looked up when a builder runs, not at registration, so they must be available by
 * then.
 */
#include "game/Modules/UIModule/TemplateUiSetup.h"

#include "game/Components/UI/UiSprites.h"
#include "game/Modules/UIModule/Scripts/Popups/OtherPopup.h"
#include "game/Modules/UIModule/Scripts/Popups/OtherPopupWithParams.h"
#include "game/Modules/UIModule/Scripts/Popups/OtherPopupWithParamsEvent.h"
#include "game/Modules/UIModule/Scripts/Shop/ShopItemView.h"
#include "game/Modules/UIModule/Scripts/Shop/TopBarItem.h"
#include "game/Modules/UIModule/ShopSample/Scripts/MaterialForSkin.h"
#include "game/Modules/UIModule/ShopSample/Scripts/TemplateSkin.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Asset path of the event that BuildOtherPopup gives to the first popup.
constexpr const char* SHOW_POPUP_EVENT = "UI/Templates/event_ShowPopup";

// Makes an object with a RectTransform of the given size. The static_cast holds only because
// CreateWith is asked for a RectTransform; an object made with another transform type must not be
// cast this way.
engine::GameObject* UiObject(const char* name, engine::Transform* parent, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    static_cast<engine::RectTransform*>(object->transform())->SetSizeDelta(size);
    return object;
}

// Returns the button rather than its object, since that is what the popups store in _closeBtn. No
// click handler is attached here.
engine::Button* CloseButton(engine::Transform* parent) {
    engine::GameObject* close = UiObject("CloseButton", parent, {80.0f, 80.0f});
    close->AddComponent<engine::Image>()->SetSprite(UiSprites::Find("Close"));
    return close->AddComponent<engine::Button>();
}

} // namespace

// The template prefabs' builders, which wire the views' fields.
struct TemplateUiSetup {
    static engine::GameObject* BuildShopItemCell(engine::Transform* parent);
    static engine::GameObject* BuildShopTab(engine::Transform* parent);
    static engine::GameObject* BuildOtherPopup(engine::Transform* parent);
    static engine::GameObject* BuildOtherPopupWithParams(engine::Transform* parent);
};

// A grid cell: the outline on the cell itself, a background and an image in a holder.
engine::GameObject* TemplateUiSetup::BuildShopItemCell(engine::Transform* parent) {
    engine::GameObject* cell = UiObject("ShopItemCell", parent, {160.0f, 160.0f});
    cell->AddComponent<engine::Image>()->SetSprite(UiSprites::Find("Panel"));
    // 150 against the cell's 160 leaves a rim of 5 units on each side when the background is
    // centred. Like the item image, it gets no sprite here.
    engine::Image* bg = UiObject("Background", cell->transform(), {150.0f, 150.0f})->AddComponent<engine::Image>();
    engine::GameObject* holder = UiObject("ImageHolder", cell->transform(), {120.0f, 120.0f});
    engine::Image* image = UiObject("Image", holder->transform(), {120.0f, 120.0f})->AddComponent<engine::Image>();
    // The view is added first and its fields are filled afterwards, so code that runs while the
    // component is being added cannot count on them.
    ShopItemView* view = cell->AddComponent<ShopItemView>();
    view->_openedCell = UiSprites::Find("Panel");
    view->_lockedCell = UiSprites::Find("Button");
    view->_imageBg = bg;
    view->_image = image;
    view->_imageHolder = holder;
    return cell;
}

engine::GameObject* TemplateUiSetup::BuildShopTab(engine::Transform* parent) {
    engine::GameObject* tab = UiObject("ShopTab", parent, {200.0f, 90.0f});
    // As large as the tab itself, and without a sprite here; the two looks are handed to the item
    // as _activeBtn and _unActiveBtn.
    engine::Image* bg = UiObject("Background", tab->transform(), {200.0f, 90.0f})->AddComponent<engine::Image>();
    engine::Image* logo = UiObject("Logo", tab->transform(), {64.0f, 64.0f})->AddComponent<engine::Image>();
    TopBarItem* item = tab->AddComponent<TopBarItem>();
    item->_activeBtn = UiSprites::Find("Panel");
    item->_unActiveBtn = UiSprites::Find("Button");
    item->_bg = bg;
    item->_logo = logo;
    return tab;
}

engine::GameObject* TemplateUiSetup::BuildOtherPopup(engine::Transform* parent) {
    engine::GameObject* popup = UiObject("OtherPopup", parent, {600.0f, 400.0f});
    popup->AddComponent<engine::CanvasGroup>();
    popup->AddComponent<engine::Image>()->SetSprite(UiSprites::Find("Panel"));
    OtherPopup* component = popup->AddComponent<OtherPopup>();
    // Loaded each time the popup is built, which is why the event's type has to be registered
    // before the first build.
    component->_openOtherWithParamsPopup = engine::AssetRegistry::Load<OtherPopupWithParamsEvent>(SHOW_POPUP_EVENT);
    component->_closeBtn = CloseButton(popup->transform());
    return popup;
}

engine::GameObject* TemplateUiSetup::BuildOtherPopupWithParams(engine::Transform* parent) {
    engine::GameObject* popup = UiObject("OtherPopupWithParams", parent, {600.0f, 400.0f});
    popup->AddComponent<engine::CanvasGroup>();
    popup->AddComponent<engine::Image>()->SetSprite(UiSprites::Find("Panel"));
    OtherPopupWithParams* component = popup->AddComponent<OtherPopupWithParams>();
    // The text object is 100 units narrower than the 600 wide popup. It is created without content
    // here.
    component->_text = UiObject("Text", popup->transform(), {500.0f, 80.0f})->AddComponent<engine::Text>();
    component->_closeBtn = CloseButton(popup->transform());
    return popup;
}

void RegisterTemplateUi() {
    // These names are what asset data gives as its "$type", so renaming one here breaks the assets
    // that use it.
    engine::AssetRegistry::RegisterType<TemplateSkin>("TemplateSkin");
    engine::AssetRegistry::RegisterType<MaterialForSkin>("MaterialForSkin");
    engine::AssetRegistry::RegisterType<OtherPopupWithParamsEvent>("OtherPopupWithParamsEvent");
    // Only the function pointers are handed over, so no object is made here. Each path must match
    // the one used by whoever asks for the prefab.
    engine::Prefab::Register("UI/Templates/ShopItemCell", TemplateUiSetup::BuildShopItemCell);
    engine::Prefab::Register("UI/Templates/ShopTab", TemplateUiSetup::BuildShopTab);
    engine::Prefab::Register("UI/Templates/OtherPopup", TemplateUiSetup::BuildOtherPopup);
    engine::Prefab::Register("UI/Templates/OtherPopupWithParams", TemplateUiSetup::BuildOtherPopupWithParams);
}

} // namespace game
