/*
 * Builds the skin shop's screen, its prefabs and the lobby's evolution carousel in code. Register
 * comes first: it ties prefab names to builder functions and registers two asset types, and the
 * views later receive those names instead of objects. AddToLobby then reads the config, puts the
 * installers on the scene context, creates the preview manager and builds the screen, in which it
 * finds the preview's window by node names. One table of button looks feeds the registration, the
 * manage view and the lookup by type, so the three stay in step. Many sizes depend on each other.
 */
#include "game/Scripts/UI/Shop/ShopScreenSetup.h"
#include "game/Scripts/UI/ScreenStyle.h"
#include "game/Modules/UIModule/Scripts/Components/OrientationLayout.h"
#include "game/Modules/UIModule/Scripts/Components/SafeArea.h"

#include "game/AmazonFireTvHelper/Input/SelectFitter.h"
#include "game/Components/Selector/Core/Utils/EventPassThrough.h"
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/AnchoredPositionConfig.h"
#include "game/Components/UI/Scripts/CurrencyItem.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Components/Utils/UtilsInstaller.h"
#include "game/Modules/Tutorial/Runners/BuyEvolutionTutorialRunner.h"
#include "game/Modules/Tutorial/TutorialTarget.h"
#include "game/Scripts/Core/Shop/ShopPreviewManager.h"
#include "game/Scripts/Core/Shop/ShopPreviewSetup.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/Evolutions/EvolutionScrollItem.h"
#include "game/Scripts/UI/GameScreensSetup.h"
#include "game/Scripts/UI/Evolutions/ScrollItemSelector.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Scripts/UI/Shop/Categories/ShopCategoriesView.h"
#include "game/Scripts/UI/Shop/Categories/ShopCategoryItem.h"
#include "game/Scripts/UI/Shop/Categories/ShopItemBonusView.h"
#include "game/Scripts/UI/Shop/Categories/ShopSubCategoriesView.h"
#include "game/Scripts/UI/Shop/Items/ShopItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemPurchaseItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsPageItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsView.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButton.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButtonsView.h"
#include "game/Scripts/UI/Shop/ShopInstaller.h"
#include "game/Scripts/UI/Shop/ShopScreen.h"
#include "game/Scripts/UI/Shop/ShopScreenConfig.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressOnCancel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;

constexpr Color CELL_COLOR{0.18f, 0.21f, 0.32f, 1.0f};
constexpr Color AD_COLOR{0.62f, 0.32f, 0.88f, 1.0f};
// A page holds three columns and two rows of 170 by 155 cells with gaps of 12: 3 * 170 + 2 * 12 =
// 534 wide and 2 * 155 + 12 = 322 high, which fits into 560 by 330. The grid panel of the screen
// is sized from the same two values.
constexpr float PAGE_WIDTH = 560.0f;
constexpr float PAGE_HEIGHT = 330.0f;
constexpr float SIDE_HEADER_HEIGHT = 84.0f;
constexpr float SIDE_FOOTER_HEIGHT = 120.0f;
// How far the selection outline reaches beyond a cell: half the gap between cells.
constexpr float TIGHT_OUTLINE_EDGE = -6.0f;
// How far it reaches beyond Back, which sits at least 16 units from the window's top and left edges.
constexpr float CORNER_OUTLINE_EDGE = -12.0f;
// AddToLobby looks the preview's window up by this name and SAFE_AREA once the screen is built, so
// builder and lookup share the constants. The node between them, Selected, is spelled out in both
// places and has to be renamed in both.
constexpr const char* PREVIEW_WINDOW = "PreviewWindow";
// Room for two balances: each gets half of this less 4, which is 186, and the layout's gap of 8
// brings the pair to 380. A third currency in the config would need a larger value.
constexpr float WALLET_WIDTH = 380.0f;
constexpr const char* SAFE_AREA = "SafeArea";
constexpr float EVOLUTION_CARD_WIDTH = 180.0f;
// The width of the shop's rows in a portrait window.
constexpr float PORTRAIT_WIDTH = 672.0f;
constexpr float EVOLUTION_CARD_HEIGHT = 170.0f;

// One manage button as data: the prefab name it is registered under, and the caption and colour
// its builder receives.
struct ButtonLook {
    ShopManageButtonType type;
    const char* prefab;
    const char* label;
    Color color;
};

// Every button type but Unknown has a row. NonConsumable's label is empty because its builder puts
// a price caption in the label's place.
const ButtonLook BUTTON_LOOKS[] = {
    {ShopManageButtonType::Buy, "UI/Shop/Button/Buy", "Buy", ScreenStyle::PRIMARY_COLOR},
    {ShopManageButtonType::Equip, "UI/Shop/Button/Equip", "Equip", ScreenStyle::SECONDARY_COLOR},
    {ShopManageButtonType::Equipped, "UI/Shop/Button/Equipped", "Equipped", ScreenStyle::MUTED_COLOR},
    {ShopManageButtonType::Subscription, "UI/Shop/Button/Subscription", "Subscribe", ScreenStyle::SECONDARY_COLOR},
    {ShopManageButtonType::Bright, "UI/Shop/Button/Bright", "Agree to unlock", ScreenStyle::SECONDARY_COLOR},
    {ShopManageButtonType::NonConsumable, "UI/Shop/Button/NonConsumable", "", ScreenStyle::PRIMARY_COLOR},
    {ShopManageButtonType::BattlePass, "UI/Shop/Button/BattlePass", "Battle pass", ScreenStyle::SECONDARY_COLOR},
};

// The cast holds because CreateWith is asked for a RectTransform as the new object's transform.
UiBuilder Root(const std::string& name, engine::Transform* parent, float width, float height) {
    UiBuilder root(static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->transform()));
    root.Width(width).Height(height);
    return root;
}

// An empty label adds no Label child at all, so the child may be looked up by name only on a
// button that was given text. The label fills the button and is no raycast target, which leaves
// the pointer to the button's own image.
engine::Button* MakeButton(const UiBuilder& parent, const std::string& name, const std::string& label, const Color& color, float width,
                           float height, float fontSize = 30.0f) {
    UiBuilder node = parent.ButtonNode(name, UiSprites::Find("Button"), color).Width(width).Height(height);
    if (!label.empty()) node.Label("Label", label).Stretch().FontSize(fontSize).Align(TextAnchor::MiddleCenter).Bold().Tint(Color::white()).RaycastTarget(false);
    return node.Get<engine::Button>();
}

// The offsets push the dot 6 units out over the parent's upper right corner. It is returned
// active, so a caller that wants it hidden at first has to switch it off, as BuildTab does.
engine::GameObject* Badge(const UiBuilder& parent) {
    return parent.Icon("Badge", UiSprites::Find("Dot"), ScreenStyle::BADGE_COLOR).At(TextAnchor::UpperRight, 6.0f, 6.0f).Size(26.0f, 26.0f).object();
}

// Both tab rows use this prefab. The two panels fill the same rectangle and a new tab starts with
// the unselected one showing. The button sits on the root and so takes clicks in either look, but
// its target graphic is the unselected panel, so its state changes don't show on the selected one.
// Title and badge are added after the panels to lie on top of them.
engine::GameObject* BuildTab(engine::Transform* parent) {
    UiBuilder root = Root("CategoryTab", parent, 180.0f, 64.0f);
    auto* tab = root.Add<ShopCategoryItem>();
    UiBuilder unselected = root.Panel("Unselected", UiSprites::Find("Button"), ScreenStyle::MUTED_COLOR).Stretch();
    UiBuilder selected = root.Panel("Selected", UiSprites::Find("Button"), ScreenStyle::SECONDARY_COLOR).Stretch();
    selected.object()->SetActive(false);
    tab->button = root.Add<engine::Button>();
    tab->button->SetTargetGraphic(unselected.Get<engine::Image>());
    tab->selected = selected.object();
    tab->unselected = unselected.object();
    tab->title = ScreenStyle::Caption(root, "Title", "", 28.0f, 170.0f, 60.0f);
    tab->purchaseNotifier = Badge(root);
    tab->purchaseNotifier->SetActive(false);
    return root.object();
}

// The three columns are fixed here while the page's capacity comes from the config's
// pageDimensions, so the two have to agree. A config of 4 by 2 would ask for eight cells, which
// this layout would wrap into three rows: 3 * 155 + 2 * 12 = 489 units on a page 330 high.
engine::GameObject* BuildPage(engine::Transform* parent) {
    UiBuilder root = Root("ItemsPage", parent, PAGE_WIDTH, PAGE_HEIGHT);
    root.At(TextAnchor::MiddleCenter, 0.0f, 0.0f);
    root.Add<engine::CanvasGroup>();
    auto* page = root.Add<ShopItemsPageItem>();
    UiBuilder cells = root.Child("Cells").Stretch().GridLayout({170.0f, 155.0f}, {12.0f, 12.0f}, 3);
    page->container = cells.rect();
    return root.object();
}

// The arrows reach a control that only the pointer could (its EventPassThrough takes Enter);
// the selection outline shows where they are, so the control keeps its look. The controls sit
// close together: the outline hugs them instead of reaching over their neighbours.
void KeyboardReachable(const UiBuilder& node) {
    node.Add<engine::Selectable>()->SetTransition(engine::Selectable::Transition::None);
    auto* fitter = node.Add<SelectFitter>();
    fitter->Left = fitter->Top = fitter->Right = fitter->Bottom = TIGHT_OUTLINE_EDGE;
}

// Shared by the three cell prefabs, which differ in the component type and in what they add
// afterwards. Cell needs the fields of ShopItem that are filled in here. Later children are drawn
// over earlier ones, so the outline is made first, under the background, and the badge last.
template <typename Cell>
Cell* FillCell(UiBuilder& root) {
    // The outline is a slightly larger panel behind the cell's own.
    engine::GameObject* outline = root.Panel("Outline", UiSprites::Find("Panel"), {1.0f, 0.85f, 0.2f, 1.0f}).Size(184.0f, 169.0f).object();
    root.Panel("Background", UiSprites::Find("Panel"), CELL_COLOR).Stretch();
    root.Add<EventPassThrough>();
    KeyboardReachable(root);
    auto* cell = root.Add<Cell>();
    // The config is looked up again for each cell; when it is missing the sound stays null and the
    // cell is still built.
    cell->playSoundEvent = ShopScreenSetup::Config() ? ShopScreenSetup::Config()->playSoundEvent : nullptr;
    cell->iconImage = root.Icon("Icon", UiSprites::Find("Star"), Color::white()).Size(90.0f, 90.0f).Get<engine::Image>();
    cell->titleText = ScreenStyle::Caption(root, "Title", "", 22.0f, 160.0f, 26.0f);
    root.Find("Title").At(TextAnchor::UpperCenter, 0.0f, -2.0f);
    cell->selectedOutline = outline;
    cell->equippedObject = root.Icon("Equipped", UiSprites::Find("Check"), ScreenStyle::PRIMARY_COLOR).At(TextAnchor::UpperLeft, 8.0f, -8.0f).Size(32.0f, 32.0f).object();
    cell->purchasedObject = root.Child("Purchased").Stretch().object();
    // The price line and the locked line take the same strip at the bottom of the cell, as do the
    // extra lines of the bright and premium cells, so two of them shown together would overlap.
    UiBuilder notPurchased = root.Child("NotPurchased").At(TextAnchor::LowerCenter, 0.0f, 6.0f).Size(160.0f, 34.0f);
    cell->notPurchasedObject = notPurchased.object();
    auto* line = notPurchased.Add<ShopItemPurchaseItem>();
    line->currencyIcon = notPurchased.Icon("CurrencyIcon", nullptr).At(TextAnchor::MiddleLeft, 10.0f, 0.0f).Size(28.0f, 28.0f).Get<engine::Image>();
    line->priceText = ScreenStyle::Caption(notPurchased, "Price", "", 24.0f, 110.0f, 34.0f);
    line->adIcon = UiSprites::Find("Ad");
    cell->purchaseItem = line;
    UiBuilder locked = root.Child("Locked").At(TextAnchor::LowerCenter, 0.0f, 6.0f).Size(160.0f, 34.0f);
    cell->lockedObject = locked.object();
    cell->lockedText = ScreenStyle::Caption(locked, "Text", "Locked", 22.0f, 160.0f, 34.0f);
    cell->purchaseNotifier = Badge(root);
    return cell;
}

engine::GameObject* BuildCell(engine::Transform* parent) {
    UiBuilder root = Root("ShopItemCell", parent, 170.0f, 155.0f);
    FillCell<ShopItem>(root);
    return root.object();
}

engine::GameObject* BuildBrightCell(engine::Transform* parent) {
    UiBuilder root = Root("BrightShopItemCell", parent, 170.0f, 155.0f);
    auto* cell = FillCell<BrightShopItem>(root);
    UiBuilder lock = root.Child("ConsentLock").At(TextAnchor::LowerCenter, 0.0f, 6.0f).Size(160.0f, 34.0f);
    ScreenStyle::Caption(lock, "Text", "Consent", 22.0f, 160.0f, 34.0f);
    cell->brightLockedObject = lock.object();
    return root.object();
}

engine::GameObject* BuildPremiumCell(engine::Transform* parent) {
    UiBuilder root = Root("PremiumShopItemCell", parent, 170.0f, 155.0f);
    auto* cell = FillCell<PremiumShopItem>(root);
    // Two fields name one object: the price line is the cell's not-purchased part and also its
    // price side. The Subscription line made next lies in the same spot, so one has to be hidden
    // while the other shows.
    cell->priceContainer = cell->notPurchasedObject;
    UiBuilder offer = root.Child("Subscription").At(TextAnchor::LowerCenter, 0.0f, 6.0f).Size(160.0f, 34.0f);
    ScreenStyle::Caption(offer, "Text", "Premium", 22.0f, 160.0f, 34.0f);
    cell->subscriptionContainer = offer.object();
    return root.object();
}

} // namespace

// Builds one manage button prefab: a root that carries the manage component, and a Button child
// stretched over it. The type picks the component, with the plain ShopManageButton for every type
// that has no branch of its own. A new branch has to set manage as well, because the shared ending
// writes the button into it.
engine::GameObject* ShopScreenSetup::BuildManageButton(ShopManageButtonType type, const char* label, const Color& color, engine::Transform* parent) {
    UiBuilder root = Root(std::string("ManageButton") + EnumName(type), parent, 320.0f, 90.0f);
    engine::Button* button = MakeButton(root, "Button", label, color, 320.0f, 90.0f);
    UiBuilder(button->rectTransform()).Stretch();
    ShopManageButton* manage = nullptr;
    // Buy needs a non-empty label, since this branch looks up the Label child that MakeButton adds
    // only for text. The price line is 140 wide and ends 16 units from the right edge, so it
    // covers the last 156 of the button's 320. The label's right margin of 160 keeps 4 units clear
    // of it, and with the left margin of 20 the label is 140 wide.
    if (type == ShopManageButtonType::Buy) {
        auto* buy = root.Add<BuyShopManageButton>();
        UiBuilder line = UiBuilder(button->rectTransform()).Child("Price").At(TextAnchor::MiddleRight, -16.0f, 0.0f).Size(140.0f, 40.0f);
        auto* price = line.Add<ShopItemPurchaseItem>();
        price->currencyIcon = line.Icon("CurrencyIcon", nullptr).At(TextAnchor::MiddleLeft, 0.0f, 0.0f).Size(32.0f, 32.0f).Get<engine::Image>();
        price->priceText = ScreenStyle::Caption(line, "Text", "", 26.0f, 100.0f, 40.0f);
        price->adIcon = UiSprites::Find("Ad");
        buy->purchaseItem = price;
        buy->bgImage = button->gameObject()->GetComponent<engine::Image>();
        // An item unlocked by ads reads as watching one, in the ad colour, not as a purchase.
        buy->labelText = button->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
        // The label keeps to the left of the price line.
        UiBuilder(buy->labelText->rectTransform()).Stretch({20.0f, 160.0f, 0.0f, 0.0f});
        buy->labelText->SetFit(engine::Text::FitMode::Shrink, 16.0f);
        buy->bgPerCurrenciesData = {{PurchaseRuleType::Currency, nullptr, color, label},
                                    {PurchaseRuleType::RewardedAd, nullptr, AD_COLOR, "Watch ad"}};
        manage = buy;
    } else if (type == ShopManageButtonType::NonConsumable) {
        auto* product = root.Add<NonConsumableManageButton>();
        product->priceText = ScreenStyle::Caption(UiBuilder(button->rectTransform()), "Price", "", 30.0f, 300.0f, 80.0f);
        manage = product;
    } else {
        manage = root.Add<ShopManageButton>();
    }
    // The equipped marker is not pressable.
    if (type == ShopManageButtonType::Equipped) button->SetInteractable(false);
    manage->_button = button;
    return root.object();
}

namespace {

// This is a panel with an EventPassThrough, not an engine::Button, and the card keeps the
// pass-through itself. The three buttons of a card are made with the same place and size, so the
// card has to show one at a time.
EventPassThrough* EvolutionButton(const UiBuilder& parent, const std::string& name, const std::string& label, const Color& color) {
    UiBuilder node = parent.Panel(name, UiSprites::Find("Button"), color).At(TextAnchor::LowerCenter, 0.0f, 6.0f).Size(EVOLUTION_CARD_WIDTH - 16.0f, 42.0f);
    node.Label("Label", label).Stretch().FontSize(24.0f).Align(TextAnchor::MiddleCenter).Bold().Tint(Color::white()).RaycastTarget(false);
    auto* passThrough = node.Add<EventPassThrough>();
    KeyboardReachable(node);
    return passThrough;
}

} // namespace

// The parts fill the card's 170 units without touching: from the bottom the button takes 6 to 48,
// the price 52 to 80, the picture 84 to 136 and the title 138 to 166. The picture is not made here
// but by BuildEvolutionIcon, so moving the title or the price means checking its offset too.
engine::GameObject* ShopScreenSetup::BuildEvolutionItem(engine::Transform* parent) {
    UiBuilder root = Root("EvolutionItem", parent, EVOLUTION_CARD_WIDTH, EVOLUTION_CARD_HEIGHT);
    root.At(TextAnchor::MiddleCenter, 0.0f, 0.0f);
    root.Panel("Background", UiSprites::Find("Panel"), CELL_COLOR).Stretch();
    auto* item = root.Add<EvolutionScrollItem>();
    item->_canvasGroup = root.Add<engine::CanvasGroup>();
    item->_rectTransform = root.rect();
    // From the top: the title, the picture (placed by the icon's template), the price, the button.
    item->titleText = ScreenStyle::Caption(root, "Title", "", 22.0f, EVOLUTION_CARD_WIDTH - 10.0f, 28.0f);
    root.Find("Title").At(TextAnchor::UpperCenter, 0.0f, -4.0f);
    item->priceText = ScreenStyle::Caption(root, "Price", "", 22.0f, EVOLUTION_CARD_WIDTH - 10.0f, 28.0f);
    root.Find("Price").At(TextAnchor::LowerCenter, 0.0f, 52.0f);
    item->getButton = EvolutionButton(root, "Get", "Get", ScreenStyle::PRIMARY_COLOR);
    item->equipButton = EvolutionButton(root, "Equip", "Equip", ScreenStyle::SECONDARY_COLOR);
    item->equippedButton = EvolutionButton(root, "Equipped", "Equipped", ScreenStyle::MUTED_COLOR);
    // Without a config the card keeps the price format it was constructed with.
    if (const ShopScreenConfig* config = ShopScreenSetup::Config()) item->priceFormat = config->evolutionPriceFormat;
    return root.object();
}

namespace {

// The picture an evolution card shows above its price (the card instantiates it by name).
struct EvolutionIcon {
    const char* prefab;
    const char* sprite;
};

const EvolutionIcon EVOLUTION_ICONS[] = {
    {"UI/Evolutions/Icons/TwoHeads", "EvolutionTwoHeads"},
    {"UI/Evolutions/Icons/Legs", "EvolutionLegs"},
    {"UI/Evolutions/Icons/Drone", "EvolutionDrone"},
    {"UI/Evolutions/Icons/Assistant", "EvolutionAssistant"},
};

engine::GameObject* BuildEvolutionIcon(const EvolutionIcon& icon, engine::Transform* parent) {
    UiBuilder root(static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>("Icon", parent)->transform()));
    root.At(TextAnchor::UpperCenter, 0.0f, -34.0f).Size(52.0f, 52.0f);
    root.Add<engine::Image>()->SetSprite(UiSprites::Find(icon.sprite));
    // The picture takes no pointer hits, so it doesn't come between the pointer and the card.
    root.Get<engine::Image>()->SetRaycastTarget(false);
    return root.object();
}

// The player's balance of each currency the shop sells for, at the top right, following every change.
void AddWallet(const UiBuilder& top, const ShopScreenConfig& config) {
    UiBuilder wallet = top.Child("Wallet").At(TextAnchor::MiddleRight, 0.0f, 0.0f).Size(WALLET_WIDTH, 64.0f).HorizontalLayout(8.0f, {}, TextAnchor::MiddleRight);
    for (Currency* currency : config.currencies) {
        engine::GameObject* object = engine::Prefab::Instantiate(GameScreensSetup::CURRENCY_ITEM_PREFAB, wallet.rect());
        auto* item = object ? object->GetComponent<CurrencyItem>() : nullptr;
        // A currency whose prefab gives no CurrencyItem is passed over, and the others still get
        // their balances.
        if (!item) continue;
        UiBuilder(static_cast<engine::RectTransform*>(object->transform())).Width(WALLET_WIDTH / 2.0f - 4.0f);
        item->currency = currency;
        item->autoBind = true;
    }
}

} // namespace

// Returns null when there is no config, no parent or no evolution to show, so the caller has to
// check the result. The root clips its children, which cuts off cards that scroll beyond its 400
// units of width. Its height of 206 is the card's 170 plus the title's 36.
ScrollItemSelector* ShopScreenSetup::BuildEvolutionSelector(engine::RectTransform* parent) {
    const ShopScreenConfig* config = Config();
    if (!config || !parent || config->evolutions.empty()) return nullptr;
    // The carousel on the right, under the road map: the cards along the top, the selected card's
    // title under them.
    UiBuilder root = UiBuilder(parent).Child("EvolutionSelector").At(TextAnchor::UpperRight, -24.0f, -236.0f).Size(400.0f, 206.0f).ClipChildren();
    // Anchored to both upper corners, the strip takes its width from the root: a size delta of 0
    // across means the full 400, while the height is exactly the delta given. The title's
    // rectangle works the same way from the lower edge.
    UiBuilder items = root.Child("Items").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Position(0.0f, 0.0f);
    items.rect()->SetSizeDelta({0.0f, EVOLUTION_CARD_HEIGHT});
    auto* title = ScreenStyle::Caption(root, "Title", "", 28.0f);
    UiBuilder(title->rectTransform()).Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f}).Position(0.0f, 0.0f);
    title->rectTransform()->SetSizeDelta({0.0f, 36.0f});
    auto* selector = root.Add<ScrollItemSelector>();
    TutorialTarget::Mark(root.object(), BuyEvolutionTutorialRunner::CAROUSEL_TARGET_ID);
    // The selector receives the prefab's name, so Register must have tied that name to
    // BuildEvolutionItem before any card is made.
    selector->_evolutionScrollItemTemplate = EVOLUTION_ITEM_PREFAB;
    selector->_evolutionConfigs = config->evolutions;
    selector->_selectedItemTitle = title;
    selector->SetIsVerticalScroll(false);
    selector->SetItemContainer(items.rect());
    // The position asset is optional: without it the selector is returned with no config set.
    if (engine::AssetRegistry::Exists(EVOLUTION_POSITION_CONFIG)) {
        selector->SetConfigs({engine::AssetRegistry::Load<AnchoredPositionConfig>(EVOLUTION_POSITION_CONFIG)});
    }
    return selector;
}

// Has to run before AddToLobby and BuildEvolutionSelector, which load the asset types and hand out
// the prefab names registered here. A prefab name given to a view elsewhere in this code needs its
// builder in this list.
void ShopScreenSetup::Register() {
    engine::Prefab::Register(EVOLUTION_ITEM_PREFAB, &BuildEvolutionItem);
    ShopPreviewSetup::Register();
    for (const EvolutionIcon& icon : EVOLUTION_ICONS) {
        // The factory outlives the loop but captures by reference. That works because icon refers
        // to an element of a static array, not to a copy made for the iteration; iterating by
        // value would leave the reference dangling. The button loop below relies on the same
        // thing.
        engine::Prefab::Register(icon.prefab, [&icon](engine::Transform* parent) { return BuildEvolutionIcon(icon, parent); });
    }
    engine::AssetRegistry::RegisterType<ShopScreenConfig>("ShopScreenConfig");
    engine::AssetRegistry::RegisterType<ShopInstaller>("ShopInstaller");
    engine::Prefab::Register(TAB_PREFAB, &BuildTab);
    engine::Prefab::Register(PAGE_PREFAB, &BuildPage);
    engine::Prefab::Register(CELL_PREFAB, &BuildCell);
    engine::Prefab::Register(BRIGHT_CELL_PREFAB, &BuildBrightCell);
    engine::Prefab::Register(PREMIUM_CELL_PREFAB, &BuildPremiumCell);
    for (const ButtonLook& look : BUTTON_LOOKS) {
        engine::Prefab::Register(look.prefab, [&look](engine::Transform* parent) { return BuildManageButton(look.type, look.label, look.color, parent); });
    }
}

// Looks the asset up on every call and keeps nothing, so the error is logged again each time it is
// missing. On null, AddToLobby and BuildEvolutionSelector give up, while the cell and card
// builders carry on without the config's values.
const ShopScreenConfig* ShopScreenSetup::Config() {
    if (!engine::AssetRegistry::Exists(CONFIG_PATH)) {
        engine::Log::Error("[ShopScreenSetup] The asset '{0}' is missing; the lobby has no skin shop", CONFIG_PATH);
        return nullptr;
    }
    return engine::AssetRegistry::Load<ShopScreenConfig>(CONFIG_PATH);
}

// Compares the number with each row's type: 2 matches Equip and gives its prefab name. Unknown,
// and any number outside the enum, matches no row and gives an empty string, which the caller has
// to take as no prefab.
const char* ShopScreenSetup::ButtonPrefab(int type) {
    for (const ButtonLook& look : BUTTON_LOOKS) {
        if (static_cast<int>(look.type) == type) return look.prefab;
    }
    return "";
}

// Builds the whole tree and fills the screen's view fields before returning. The config's values
// are copied into the screen and its views, so nothing built here refers back to the config
// object. The wide layout is made first and the portrait changes are added last, when every
// rectangle they alter exists.
ShopScreen* ShopScreenSetup::BuildShopScreen(const ShopScreenConfig& config) {
    UiBuilder root = ScreenStyle::ScreenCanvas("ShopScreen", SORTING_ORDER);
    auto* screen = root.Add<ShopScreen>();
    screen->_exitableState = config.shopState;
    screen->_animDuration = config.fadeDuration;
    screen->backState = config.backState;
    screen->shopData = config.shopData;
    screen->currencies = config.currencies;
    root.Panel("Dim", nullptr, {0.0f, 0.0f, 0.0f, 0.35f}).Stretch();
    // The blocks keep inside the device's safe area and clear of the banner at the bottom.
    UiBuilder safe = root.Child(SAFE_AREA).Stretch();
    safe.Add<SafeArea>();

    // Across its 1240 units the row holds Back at 0 to 160, the categories at 184 to 744 and the
    // wallet at 860 to 1240. Widening one of them uses up the gaps of 24 and 116.
    UiBuilder top = safe.Child("Top").At(TextAnchor::UpperCenter, 0.0f, -16.0f).Size(1240.0f, 64.0f);
    engine::Button* back = MakeButton(top, "BackButton", "Back", ScreenStyle::MUTED_COLOR, 160.0f, 64.0f);
    UiBuilder(back->rectTransform()).At(TextAnchor::MiddleLeft, 0.0f, 0.0f);
    // The outline hugs Back in the window's corner, so that none of it falls outside the window.
    auto* backFitter = back->gameObject()->AddComponent<SelectFitter>();
    backFitter->Left = backFitter->Top = backFitter->Right = backFitter->Bottom = CORNER_OUTLINE_EDGE;
    screen->backButton = back;
    engine::PressOnCancel::Attach(root.object(), back);
    // Back at the left, the categories after it, the wallet at the right.
    UiBuilder categories = top.Child("Categories").At(TextAnchor::MiddleLeft, 184.0f, 0.0f).Size(560.0f, 64.0f).HorizontalLayout(12.0f, {}, TextAnchor::MiddleCenter);
    auto* categoriesView = categories.Add<ShopCategoriesView>();
    categoriesView->defaultCategoryItemTemplate = TAB_PREFAB;
    categoriesView->container = categories.rect();
    screen->categoriesView = categoriesView;
    AddWallet(top, config);

    // The view sits on the row that clips, and its container is the inner strip, so tabs that run
    // past the row are cut off at its edge.
    UiBuilder subRow = safe.Child("SubCategories").At(TextAnchor::UpperCenter, 0.0f, -88.0f).Size(900.0f, 60.0f).ClipChildren();
    UiBuilder subTabs = subRow.Child("Tabs").Size(900.0f, 60.0f).HorizontalLayout(10.0f, {}, TextAnchor::MiddleCenter);
    auto* subView = subRow.Add<ShopSubCategoriesView>();
    subView->defaultCategoryItemTemplate = TAB_PREFAB;
    subView->container = subTabs.rect();
    subView->itemsThresholdToEnableScroller = config.itemsThresholdToEnableScroller;
    screen->subCategoriesView = subView;

    // The panel is 20 units larger than a page each way, which leaves a border of 10 around it,
    // and it clips the pages that lie to either side. The grid's 580, the side's 560 and the two
    // margins of 40 add up to 1220, the least width at which the two blocks stand next to each
    // other without overlapping.
    UiBuilder grid = safe.Panel("Grid", UiSprites::Find("Panel"), ScreenStyle::PANEL_COLOR).At(TextAnchor::MiddleLeft, 40.0f, -55.0f).Size(PAGE_WIDTH + 20.0f, PAGE_HEIGHT + 20.0f).ClipChildren();
    UiBuilder pages = grid.Child("Pages").Size(PAGE_WIDTH, PAGE_HEIGHT);
    auto* itemsView = grid.Add<ShopItemsView>();
    itemsView->pageItemTemplate = PAGE_PREFAB;
    itemsView->pageDimensions = config.pageDimensions;
    itemsView->SetIsVerticalScroll(false);
    itemsView->SetItemContainer(pages.rect());
    // The pages scroll sideways with or without this asset being present; a missing one is not
    // treated as an error.
    if (engine::AssetRegistry::Exists(PAGES_POSITION_CONFIG)) {
        itemsView->SetConfigs({engine::AssetRegistry::Load<AnchoredPositionConfig>(PAGES_POSITION_CONFIG)});
    }
    screen->itemsView = itemsView;

    // The selected item's side: a header and a footer panel around an open window through which
    // the preview camera's stage shows.
    UiBuilder side = safe.Child("Selected").At(TextAnchor::MiddleRight, -40.0f, -55.0f).Size(560.0f, 350.0f);
    side.Panel("Header", UiSprites::Find("Panel"), ScreenStyle::PANEL_COLOR).At(TextAnchor::UpperCenter, 0.0f, 0.0f).Size(560.0f, SIDE_HEADER_HEIGHT);
    side.Panel("Footer", UiSprites::Find("Panel"), ScreenStyle::PANEL_COLOR).At(TextAnchor::LowerCenter, 0.0f, 0.0f).Size(560.0f, SIDE_FOOTER_HEIGHT);
    // The window starts where the footer ends, 120 up, and is 350 - 84 - 120 = 146 high, so it
    // fills the opening exactly. It gets no graphic of its own, which would cover the stage behind
    // it.
    side.Child(PREVIEW_WINDOW).At(TextAnchor::LowerCenter, 0.0f, SIDE_FOOTER_HEIGHT).Size(560.0f, 350.0f - SIDE_HEADER_HEIGHT - SIDE_FOOTER_HEIGHT);
    auto* manage = side.Add<ShopManageButtonsView>();
    manage->skinNameText = ScreenStyle::Caption(side, "SkinName", "", 40.0f, 520.0f, 60.0f);
    side.Find("SkinName").At(TextAnchor::UpperCenter, 0.0f, -16.0f);
    // The slot reaches from 24 to 114 above the lower edge, inside the footer's 120, and has the
    // same 320 by 90 as the roots of the button prefabs.
    UiBuilder slot = side.Child("ButtonSlot").At(TextAnchor::LowerCenter, 0.0f, 24.0f).Size(320.0f, 90.0f);
    manage->container = slot.rect();
    // Taken from the table that Register goes through, so each name the view receives has a
    // builder.
    for (const ButtonLook& look : BUTTON_LOOKS) manage->buttons.push_back({look.type, look.prefab});
    screen->manageButtonsView = manage;

    // The bonus block takes the upper 100 of the area's 150 units and the battle pass line the
    // lower 40, so both can show at once with 10 between them. Inside the block the description's
    // 360 and the value's 150 fit side by side into 520.
    UiBuilder bonusArea = side.Child("Bonus").At(TextAnchor::MiddleCenter, 0.0f, 20.0f).Size(520.0f, 150.0f);
    auto* bonus = bonusArea.Add<ShopItemBonusView>();
    UiBuilder bonusBlock = bonusArea.Child("BonusBlock").At(TextAnchor::UpperCenter, 0.0f, 0.0f).Size(520.0f, 100.0f);
    bonus->bonusContainer = bonusBlock.object();
    bonus->bonusTitleText = ScreenStyle::Caption(bonusBlock, "Title", "", 28.0f, 520.0f, 34.0f);
    bonusBlock.Find("Title").At(TextAnchor::UpperCenter, 0.0f, 0.0f);
    bonus->bonusDescriptionText = ScreenStyle::Caption(bonusBlock, "Description", "", 22.0f, 360.0f, 60.0f);
    bonusBlock.Find("Description").At(TextAnchor::LowerLeft, 0.0f, 0.0f);
    bonus->bonusValueText = ScreenStyle::Caption(bonusBlock, "Value", "", 30.0f, 150.0f, 60.0f);
    bonusBlock.Find("Value").At(TextAnchor::LowerRight, 0.0f, 0.0f);
    UiBuilder pass = bonusArea.Child("BattlePass").At(TextAnchor::LowerCenter, 0.0f, 0.0f).Size(520.0f, 40.0f);
    bonus->battlePassContainer = pass.object();
    bonus->battlePassRequiredText = ScreenStyle::Caption(pass, "Text", "", 26.0f, 520.0f, 40.0f);
    bonus->battlePassRequiredTextFormat = config.battlePassRequiredTextFormat;
    // Both parts start hidden, as their texts are still empty.
    bonusBlock.object()->SetActive(false);
    pass.object()->SetActive(false);
    screen->shopItemBonusView = bonus;

    // Upright: the rows narrow to the window, the grid above the selected item's side.
    OrientationLayout* orientation = OrientationLayout::On(root.object());
    // Each callback sets only what differs upright. The top row and the tab rows keep their
    // anchors and just get narrower, while the wallet drops 150 units below the top row's middle,
    // clear of the tabs.
    orientation->Portrait(top.rect(), [](UiBuilder& node) { node.Size(PORTRAIT_WIDTH, 64.0f); });
    // The categories take 672 - 180 = 492 units from the right edge, which leaves Back its 160 and
    // a gap of 20.
    orientation->Portrait(categories.rect(), [](UiBuilder& node) { node.At(TextAnchor::MiddleRight, 0.0f, 0.0f).Size(PORTRAIT_WIDTH - 180.0f, 64.0f); });
    // Upright, the wallet sits under the sub-category tabs.
    orientation->Portrait(top.Find("Wallet").rect(), [](UiBuilder& node) { node.At(TextAnchor::MiddleRight, 0.0f, -150.0f); });
    orientation->Portrait(subRow.rect(), [](UiBuilder& node) { node.Size(PORTRAIT_WIDTH, 60.0f); });
    orientation->Portrait(subTabs.rect(), [](UiBuilder& node) { node.Size(PORTRAIT_WIDTH, 60.0f); });
    // Both blocks are 350 high. The grid, centred 150 above the middle, reaches from -25 to 325,
    // and the side, centred 230 below it, from -405 to -55, so 30 units stay free between them.
    orientation->Portrait(grid.rect(), [](UiBuilder& node) { node.At(TextAnchor::MiddleCenter, 0.0f, 150.0f); });
    orientation->Portrait(side.rect(), [](UiBuilder& node) { node.At(TextAnchor::MiddleCenter, 0.0f, -230.0f); });
    return screen;
}

// Meant to be called once for a button: the subscription's token is not kept, and a second call
// would add another handler and enter the state twice per click. The handler captures the state's
// pointer and not the config; without a state a click does nothing.
void ShopScreenSetup::HookShopButton(engine::Button* button, const ShopScreenConfig& config) {
    if (!button) return;
    button->SetInteractable(true);
    AssetState* state = config.shopState;
    button->Clicked.Subscribe([state] {
        if (state) state->Enter();
    });
}

// Without a config or a scene context nothing is added and the lobby goes on without the shop.
void ShopScreenSetup::AddToLobby(engine::GameObject* sceneContext) {
    const ShopScreenConfig* config = Config();
    if (!config || !sceneContext) return;
    // Added only when the context has none yet, so that another setup may have put it there
    // before.
    if (!sceneContext->GetComponent<UtilsInstaller>()) sceneContext->AddComponent<UtilsInstaller>();
    AddShopInstallerToScene(sceneContext);
    // Made before the screen, so that it hears the shop state's entry first and follows the first
    // category of every showing.
    engine::GameObject* preview = engine::GameObject::Create("ShopPreview");
    auto* manager = preview->AddComponent<ShopPreviewManager>();
    manager->shopState = config->shopState;
    ShopScreen* screen = BuildShopScreen(*config);
    // Preview and screen need each other, so the manager is made first and receives the screen
    // once that is built.
    manager->shopScreen = screen;
    // The chain of names has to match the nesting in BuildShopScreen: the safe area, then
    // Selected, then the window. Moving the window to another parent there means changing this
    // path as well.
    ShopPreviewSetup::Build(*manager, UiBuilder(static_cast<engine::RectTransform*>(screen->transform())).Find(SAFE_AREA).Find("Selected").Find(PREVIEW_WINDOW).rect());
}

} // namespace game
