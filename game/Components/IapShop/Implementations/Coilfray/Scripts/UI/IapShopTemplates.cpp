/*
 * Builds the paid shop's views in code and registers each builder under a template path. The item
 * builders share BuildItem, which lays out the common panel and fills the references that
 * IapShopItem works with, and then add their own captions; the two category builders share
 * BuildCategoryFrame in the same way. BuildPopup assembles the popup itself from a settings asset,
 * with an empty scrolling container for the categories. AddIapShopToScene and OpenIapShopOnClick
 * load that asset from the same path, so the button raises the very event the popup is given as
 * its open event.
 */
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/IapShopTemplates.h"

#include "game/Components/IapShop/FocusWhenOpenVariable.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/AutoScroll/AutoScrollList.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Categories/ListIapCategoryItem.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Items/BonusTimeProductView.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Items/CurrencyIapShopItem.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Items/NoAdsCoinsPackView.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Items/SubscriptionIapShopView.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/MagenticList/CustomScrollRect.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/MagenticList/MagneticScrollView.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/MagenticList/PageIndicators.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Popup/IapShopPopup.h"
#include "game/Components/UI/ScreenTheme.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Modules/UIModule/Scripts/Components/OrientationLayout.h"
#include "game/Modules/UIModule/Scripts/Components/PageIndicator.h"
#include "game/Modules/UIModule/Scripts/Components/SafeArea.h"
#include "game/Modules/UIModule/Scripts/Components/UIButton.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressOnCancel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;

// The categories' rows need the whole landscape width: an upright window fits a reference as
// wide, of the same proportions as the screens' upright one.
const engine::Vector2 LANDSCAPE_REFERENCE{1280.0f, 720.0f};
// Height is 1280 * 1280 / 720, about 2275.6: the same width as the landscape reference, in 9:16
// proportions.
const engine::Vector2 PORTRAIT_REFERENCE{1280.0f, 1280.0f * 1280.0f / 720.0f};
constexpr int POPUP_SORTING_ORDER = 25;
// The item size is used by BuildItem for the view and by the category builders for the height of
// their rows, so a change here moves both together.
constexpr float ITEM_WIDTH = 300.0f;
constexpr float ITEM_HEIGHT = 240.0f;
// Three items side by side need 3 * 300 + 2 * 20 = 940 and fit in this width; four need 1260 and
// do not.
constexpr float CATEGORY_WIDTH = 1100.0f;
constexpr Color ITEM_COLOR{0.18f, 0.22f, 0.34f, 1.0f};
constexpr Color OWNED_COLOR{0.55f, 0.85f, 0.55f, 1.0f};

// The object is made with a RectTransform from the start, which is what makes the static_cast of
// its transform valid.
UiBuilder Root(const std::string& name, engine::Transform* parent) {
    return UiBuilder(static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->transform()));
}

// Places a centred, non-interactive label at the top centre, `y` units from the edge (negative is
// down). The box is 12 units taller than the font size, so a size of 30 gives a height of 42. The
// default width leaves 10 units free on either side of an item.
engine::Text* Caption(const UiBuilder& parent, const std::string& name, const std::string& text, float size, float y, float width = ITEM_WIDTH - 20.0f) {
    UiBuilder label = parent.Label(name, text).FontSize(size).Align(TextAnchor::MiddleCenter).Tint(Color::white()).RaycastTarget(false);
    label.At(TextAnchor::UpperCenter, 0.0f, y).Size(width, size + 12.0f);
    // A text too long for the box shrinks, down to the theme's smallest size, so a translated or
    // long caption keeps to its width.
    label.Get<engine::Text>()->SetFit(engine::Text::FitMode::Shrink, ScreenTheme::MIN_FONT_SIZE);
    return label.Get<engine::Text>();
}

// The common body of an item view: a panel with a title, a buy button carrying the price, and the
// owned and not-owned looks.
template <typename TItem>
TItem* BuildItem(UiBuilder root, const std::string& title) {
    // The root carries the fixed item size, which matters in the rows: the list's layout group
    // does not control its children's sizes.
    root.Width(ITEM_WIDTH).Height(ITEM_HEIGHT);
    root.Panel("Background", UiSprites::Find("Panel"), ITEM_COLOR).Stretch().RaycastTarget(false);
    Caption(root, "Title", title, 30.0f, -14.0f);
    UiBuilder buy = root.Panel("BuyButton", UiSprites::Find("Button"), ScreenTheme::PRIMARY_COLOR).At(TextAnchor::LowerCenter, 0.0f, 16.0f).Size(220.0f, 64.0f);
    auto* button = buy.Add<UIButton>();
    // The default press animation is switched off here and on the popup's close button.
    button->IsDefaultAnimationInteract = false;
    button->SetTargetGraphic(buy.Get<engine::Image>());
    // The two looks are children of the button and fill the same area. UpdatePurchaseUI shows one
    // and hides the other, so they are not seen together once a configuration is set.
    UiBuilder notOwned = buy.Child("NotPurchased").Stretch();
    auto* item = root.Add<TItem>();
    // Starts out empty; IapShopItem::SetupPersistentUI writes the store's price into it. The
    // `template` keyword is needed because the chain depends on a template parameter.
    item->priceText = notOwned.Label("Price", "").Stretch().FontSize(30.0f).Align(TextAnchor::MiddleCenter).Bold().Tint(Color::white()).RaycastTarget(false).template Get<engine::Text>();
    item->priceText->SetFit(engine::Text::FitMode::Shrink, 16.0f);
    UiBuilder owned = buy.Child("Purchased").Stretch();
    owned.Label("Owned", "Owned").Stretch().FontSize(30.0f).Align(TextAnchor::MiddleCenter).Bold().Tint(OWNED_COLOR).RaycastTarget(false);
    // IapShopItem::Awake reads this reference once to subscribe to the clicks, so it has to be set
    // before Awake runs.
    item->purchaseButton = button;
    item->purchasedState = owned.object();
    item->notPurchasedState = notOwned.object();
    return item;
}

engine::GameObject* BuildCurrencyItem(engine::Transform* parent) {
    UiBuilder root = Root("CurrencyItem", parent);
    auto* item = BuildItem<CurrencyIapShopItem>(root, "");
    // No sprite yet: CurrencyIapShopItem::SetupPersistentUI sets the one its configuration names.
    item->currencyIcon = root.Icon("Icon", nullptr).At(TextAnchor::MiddleCenter, -70.0f, 20.0f).Size(72.0f, 72.0f).Get<engine::Image>();
    item->newAmountText = Caption(root, "Amount", "", 40.0f, -90.0f, 140.0f);
    // Caption can only centre a label horizontally, so the label is looked up by its name and
    // placed again; this position replaces the one passed above. The two captions below are moved
    // the same way.
    root.Find("Amount").At(TextAnchor::UpperCenter, 50.0f, -70.0f);
    item->oldAmountText = Caption(root, "OldAmount", "", 24.0f, -14.0f, 120.0f);
    root.Find("OldAmount").At(TextAnchor::UpperLeft, 70.0f, -14.0f);
    item->modifierText = Caption(root, "Modifier", "", 24.0f, -14.0f, 80.0f);
    root.Find("Modifier").At(TextAnchor::UpperRight, -50.0f, -14.0f);
    return root.object();
}

engine::GameObject* BuildProductItem(engine::Transform* parent) {
    UiBuilder root = Root("ProductItem", parent);
    // The plain IapShopItem is enough here: nothing but the price and the ownership look depends
    // on the configuration.
    BuildItem<IapShopItem>(root, "Bundle");
    return root.object();
}

engine::GameObject* BuildSubscriptionItem(engine::Transform* parent) {
    UiBuilder root = Root("SubscriptionItem", parent);
    BuildItem<SubscriptionIapShopView>(root, "Premium");
    Caption(root, "Perks", "No ads, every revive free", 22.0f, -70.0f);
    return root.object();
}

engine::GameObject* BuildBonusTimeItem(engine::Transform* parent) {
    UiBuilder root = Root("BonusTimeItem", parent);
    auto* item = BuildItem<BonusTimeProductView>(root, "Bonus time");
    // The {0} must stay in the text: BonusTimeProductView::SetupPersistentUI looks for it and puts
    // the product's seconds there.
    item->bonusTimeText = Caption(root, "BonusTime", "+{0} seconds in every round", 22.0f, -70.0f);
    return root.object();
}

engine::GameObject* BuildNoAdsCoinsItem(engine::Transform* parent) {
    UiBuilder root = Root("NoAdsCoinsItem", parent);
    auto* item = BuildItem<NoAdsCoinsPackView>(root, "Coins, no ads");
    // Filled by NoAdsCoinsPackView, which also uses this text's transform as the starting point of
    // the currency effect.
    item->coinsAmountText = Caption(root, "Coins", "", 40.0f, -70.0f);
    return root.object();
}

engine::GameObject* BuildPageDot(engine::Transform* parent) {
    UiBuilder root = Root("PageDot", parent);
    root.Width(24.0f).Height(24.0f);
    // The dim disc, at 35% opacity, is the look of an unselected dot; the full white mark covers
    // it at the same size.
    root.Icon("Dot", UiSprites::Find("Dot"), {1.0f, 1.0f, 1.0f, 0.35f}).Stretch();
    UiBuilder mark = root.Icon("Selected", UiSprites::Find("Dot"), Color::white()).Stretch();
    // Zero scale hides the mark, so a new dot looks unselected until its scale is raised.
    mark.rect()->SetLocalScale({0.0f, 0.0f, 0.0f});
    root.Add<PageIndicator>()->selected = mark.object();
    return root.object();
}

// The frame of a category: its title and, below, the row that holds its items.
template <typename TCategory>
TCategory* BuildCategoryFrame(UiBuilder root, float rowHeight) {
    // The 70 units above the row hold the title, which is 36 + 12 = 48 high, and leave a gap of
    // 22. A plain category is 240 + 70 = 310 high.
    root.Width(CATEGORY_WIDTH).Height(rowHeight + 70.0f);
    auto* category = root.Add<TCategory>();
    category->categoryTitle = Caption(root, "Title", "", 36.0f, 0.0f, CATEGORY_WIDTH);
    return category;
}

engine::GameObject* BuildCategory(engine::Transform* parent) {
    UiBuilder root = Root("Category", parent);
    auto* category = BuildCategoryFrame<IapCategoryItem>(root, ITEM_HEIGHT);
    UiBuilder row = root.Child("Items").At(TextAnchor::LowerCenter, 0.0f, 0.0f).Size(CATEGORY_WIDTH, ITEM_HEIGHT).HorizontalLayout(20.0f, {}, TextAnchor::MiddleCenter);
    // The row lays its children out by itself, so whatever is put into this container is centred
    // with gaps of 20.
    category->itemContainer = row.rect();
    return root.object();
}

engine::GameObject* BuildListCategory(engine::Transform* parent) {
    UiBuilder root = Root("ListCategory", parent);
    // The row is 30 units taller than an item to make room for the dots: they are 24 high and
    // start 4 from the bottom, ending at 28, just under the list that starts at 30.
    auto* category = BuildCategoryFrame<ListIapCategoryItem>(root, ITEM_HEIGHT + 30.0f);
    // The panel is almost transparent, yet its image is needed: it is handed to the magnetic list
    // below as the raycast image. Clipping hides the items that lie outside the category's width.
    UiBuilder view = root.Panel("List", nullptr, {0.0f, 0.0f, 0.0f, 0.01f}).At(TextAnchor::LowerCenter, 0.0f, 30.0f).Size(CATEGORY_WIDTH, ITEM_HEIGHT).ClipChildren();
    UiBuilder content = view.Child("Content");
    // Anchored to the view's left edge over its full height, with the pivot on that edge, so the
    // content grows to the right as its width increases.
    content.rect()->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    content.rect()->SetPivot({0.0f, 0.5f});
    content.rect()->SetSizeDelta({0.0f, 0.0f});
    auto* layout = content.Add<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(20.0f);
    // With control and forced expansion off, the items keep the size BuildItem gave them rather
    // than being squeezed or stretched to the view.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    // Sets the content's width to what the layout group asks for, which is the width the scroll
    // rect measures. Four items give 4 * 300 + 3 * 20 = 1260, so 160 units are hidden in a view of
    // 1100.
    content.Add<engine::ContentSizeFitter>()->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = view.Add<CustomScrollRect>();
    scroll->SetContent(content.rect());
    // Leaves the horizontal axis alone to scroll; CustomScrollRect then keeps the content's y
    // position as it is.
    scroll->SetVertical(false);
    auto* magnetic = view.Add<MagneticScrollView>();
    magnetic->horizontalLayoutGroup = engine::Ref<engine::HorizontalLayoutGroup>(layout);
    magnetic->raycastImage = engine::Ref<engine::Image>(view.Get<engine::Image>());
    UiBuilder dotsRow = root.Child("Dots").At(TextAnchor::LowerCenter, 0.0f, 4.0f).Size(CATEGORY_WIDTH, 24.0f).HorizontalLayout(10.0f, {}, TextAnchor::MiddleCenter);
    auto* dots = dotsRow.Add<PageIndicators>();
    dots->magneticScrollView = engine::Ref<MagneticScrollView>(magnetic);
    // Must match the path under which RegisterIapShopTemplates registers BuildPageDot.
    dots->pageIndicatorTemplate = "UI/IapShop/PageDot";
    dots->pageIndicatorContainer = engine::Ref<engine::Transform>(dotsRow.rect());
    // The items go into the scrolled content, not into the view, so that they move with it and
    // count towards its width.
    category->itemContainer = content.rect();
    category->magneticScrollView = engine::Ref<MagneticScrollView>(magnetic);
    category->pageIndicators = engine::Ref<PageIndicators>(dots);
    return root.object();
}

} // namespace

// Reads the base's data first, then the references and the duration that BuildPopup copies to the
// popup.
void IapShopPopupSettings::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("openEvent", openEvent);
    reader.ReadRef("closeEvent", closeEvent);
    reader.ReadRef("focusWhenOpenVariable", focusWhenOpenVariable);
    reader.Read("fadeDuration", fadeDuration);
}

// The strings are the contract with whoever asks for a template, so a renamed path has to change
// on both sides. The settings type is registered here too, because the functions below load an
// asset of that type.
void RegisterIapShopTemplates() {
    engine::AssetRegistry::RegisterType<IapShopPopupSettings>("IapShopPopupSettings");
    engine::Prefab::Register("UI/IapShop/Category", &BuildCategory);
    engine::Prefab::Register("UI/IapShop/ListCategory", &BuildListCategory);
    engine::Prefab::Register("UI/IapShop/CurrencyItem", &BuildCurrencyItem);
    engine::Prefab::Register("UI/IapShop/ProductItem", &BuildProductItem);
    engine::Prefab::Register("UI/IapShop/SubscriptionItem", &BuildSubscriptionItem);
    engine::Prefab::Register("UI/IapShop/BonusTimeItem", &BuildBonusTimeItem);
    engine::Prefab::Register("UI/IapShop/NoAdsCoinsItem", &BuildNoAdsCoinsItem);
    engine::Prefab::Register("UI/IapShop/PageDot", &BuildPageDot);
}

// The popup's builder, which wires its fade.
struct IapShopTemplates {
    static IapShopPopup* BuildPopup(const IapShopPopupSettings& settings);
};

IapShopPopup* BuildIapShopPopup(const IapShopPopupSettings& settings) { return IapShopTemplates::BuildPopup(settings); }

IapShopPopup* IapShopTemplates::BuildPopup(const IapShopPopupSettings& settings) {
    // Both references are passed so that the same popup can fit a wide and an upright window.
    UiBuilder root = OrientationLayout::FittedCanvas("IapShopPopup", POPUP_SORTING_ORDER, LANDSCAPE_REFERENCE, PORTRAIT_REFERENCE);
    auto* popup = root.Add<IapShopPopup>();
    // The popup gets the asset's own event pointers, not copies, so raising the event anywhere
    // reaches this popup's event.
    popup->openEvent = settings.openEvent;
    popup->onCloseEvent = settings.closeEvent;
    popup->focusWhenOpenVariable = settings.focusWhenOpenVariable;
    popup->_animDuration = settings.fadeDuration;
    // Stretched over the whole canvas, outside the safe area, so the dimming also covers the
    // screen's edges.
    root.Panel("Dim", nullptr, ScreenTheme::POPUP_DIM_COLOR).Stretch();
    // The panel fills the safe area, clear of the banner at the bottom; the list takes its height.
    UiBuilder safe = root.Child("SafeArea").Stretch();
    safe.Add<SafeArea>();
    UiBuilder panel = safe.Panel("Panel", UiSprites::Find("Panel"), ScreenTheme::PANEL_COLOR).Stretch({50.0f, 50.0f, 10.0f, 10.0f});
    Caption(panel, "Title", "Shop", 48.0f, -12.0f, 600.0f);
    // The inset of 78 clears the title, which starts 12 units down and is 48 + 12 = 60 high,
    // ending at 72.
    UiBuilder list = panel.ScrollView("Categories", 24.0f, UiSprites::Find("Panel"), ScreenTheme::LIST_COLOR).Stretch({20.0f, 20.0f, 78.0f, 16.0f});
    popup->categoriesScrollRect = list.Get<engine::ScrollRect>();
    // The container is the scroll view's content, so categories placed in it scroll with the list.
    popup->categoriesContainer = list.Content().rect();
    popup->autoScrollList = list.Add<AutoScrollList>();
    UiBuilder close = panel.Panel("CloseButton", UiSprites::Find("Button"), {0.8f, 0.3f, 0.3f, 1.0f}).At(TextAnchor::UpperRight, -12.0f, -12.0f).Size(64.0f, 64.0f);
    auto* closeButton = close.Add<UIButton>();
    closeButton->IsDefaultAnimationInteract = false;
    closeButton->SetTargetGraphic(close.Get<engine::Image>());
    close.Icon("Icon", UiSprites::Find("Close"), Color::white()).Stretch({14, 14, 14, 14});
    popup->closeButton = closeButton;
    // Ties the cancel input to the close button, so both ways of closing go through one button.
    engine::PressOnCancel::Attach(root.object(), closeButton);
    return popup;
}

void AddIapShopToScene(engine::GameObject* sceneContext) {
    const std::string path(IapShopPopupSettings::DEFAULT_PATH);
    // The context is only checked, not used as a parent: the popup becomes a root of its own.
    if (!sceneContext) return;
    // Existence is tested before loading, so a missing asset ends in the logged error below.
    auto* settings = engine::AssetRegistry::Exists(path) ? engine::AssetRegistry::Load<IapShopPopupSettings>(path) : nullptr;
    if (!settings) {
        engine::Log::Error("[IapShopPopup] No popup settings at {0}: the paid-product shop cannot open", path);
        return;
    }
    BuildIapShopPopup(*settings);
}

// Without a button, a settings asset or an open event this returns silently and the button keeps
// its other behaviour.
void OpenIapShopOnClick(engine::Button* button) {
    const std::string path(IapShopPopupSettings::DEFAULT_PATH);
    auto* settings = button && engine::AssetRegistry::Exists(path) ? engine::AssetRegistry::Load<IapShopPopupSettings>(path) : nullptr;
    engine::VoidEvent* openEvent = settings ? settings->openEvent : nullptr;
    if (!openEvent) return;
    // The lambda holds the event's raw pointer and the subscription's token is not kept, so the
    // event has to live at least as long as the button can be clicked.
    button->Clicked.Subscribe([openEvent] { openEvent->Raise(); });
}

} // namespace game
