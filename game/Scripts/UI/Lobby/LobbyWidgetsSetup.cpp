/*
 * Builds the lobby's widgets in code from one config asset: upgrade rows with an ad button below,
 * a settings drop-down, floating texts, the feedback on a wallet counter and the snake's level
 * label. Register has to run first, as it makes the config type and the row template known under
 * the names used here. Each public Add call then loads the config itself and adds nothing when it
 * is missing. Several objects are switched off while their components are added and filled, so
 * that these find their fields set when the object is first enabled.
 */
#include "game/Scripts/UI/Lobby/LobbyWidgetsSetup.h"

#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"
#include "game/Components/AudioComponent/Core/SoundTypeVariable.h"
#include "game/Components/SimpleUpgrades/UpgradeItem.h"
#include "game/Components/SimpleUpgrades/UpgradeVariable.h"
#include "game/Components/SimpleUpgrades/UpgradesBasedCurrencyAdItem.h"
#include "game/Components/SimpleUpgrades/UpgradesGroup.h"
#include "game/Components/UI/Scripts/CurrencyItem.h"
#include "game/Components/UI/SimpleTextPopup/Scripts/SimpleTextPopup.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Modules/UIModule/Scripts/Components/SafeArea.h"
#include "game/Modules/UIModule/Scripts/Components/OrientationLayout.h"
#include "game/Modules/UIModule/Scripts/Components/UIButton.h"
#include "game/Modules/UIModule/Scripts/UIItems/BindSoundVariable.h"
#include "game/Modules/UIModule/Scripts/UIItems/SettingsButton.h"
#include "game/Scripts/Systems/CurrencySystem/BindCurrencyAttractor.h"
#include "game/Scripts/Systems/CurrencySystem/BindCurrencyIcon.h"
#include "game/Scripts/Systems/CurrencySystem/BindCurrencyText.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/Systems/CurrencySystem/CurrencyFXSpawner.h"
#include "game/Scripts/Systems/CurrencySystem/CurrencySoundListener.h"
#include "game/Scripts/UI/GameScreensSetup.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/Lobby/LobbySnakeUI.h"
#include "game/Scripts/UI/ScreenStyle.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/signals/GameEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <string>

namespace game {

// Single asset pointers go through ReadRef, plain values and the list of upgrades through Read.
// The keys equal the member names, so a key renamed here has to be renamed in the asset too.
void LobbyWidgetsConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("upgrades", upgrades);
    reader.ReadRef("levelUpgrade", levelUpgrade);
    reader.ReadRef("upgradesAdCurrency", upgradesAdCurrency);
    reader.ReadRef("soundSwitch", soundSwitch);
    reader.ReadRef("musicSwitch", musicSwitch);
    reader.ReadRef("textPopupEvent", textPopupEvent);
    reader.Read("textPopupDuration", textPopupDuration);
    reader.Read("textPopupDelay", textPopupDelay);
    reader.Read("textPopupYOffset", textPopupYOffset);
    reader.ReadRef("playSoundEvent", playSoundEvent);
    reader.Read("currencyCountDuration", currencyCountDuration);
    reader.Read("currencyCountDelay", currencyCountDelay);
    reader.Read("levelLabelHeight", levelLabelHeight);
    reader.Read("levelLabelCharacterSize", levelLabelCharacterSize);
}

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;

// AddUpgrades stacks three rows to 3 * 80 + 2 * 8 = 256 and places the ad row from that sum, so a
// new height or spacing moves the ad row as well.
constexpr float ROW_WIDTH = 420.0f;
constexpr float ROW_HEIGHT = 80.0f;
constexpr float ROW_SPACING = 8.0f;
constexpr float AD_ROW_HEIGHT = 64.0f;
constexpr float BUY_WIDTH = 124.0f;
constexpr float PRICE_SCALE = 0.56f;
// In portrait the upgrades and the evolution carousel share the width side by side.
constexpr float PORTRAIT_COLUMN_WIDTH = 332.0f;
// Where the upgrades start below the top of the safe area: under the top row in landscape; in
// portrait low enough to leave the lobby snake in the middle of the screen in sight.
constexpr float LANDSCAPE_TOP = 92.0f;
constexpr float PORTRAIT_TOP = 696.0f;
constexpr float SWITCH_SIZE = 84.0f;
constexpr float SWITCH_SPACING = 10.0f;
constexpr float SETTINGS_SIZE = 64.0f;

// The existence check comes before the load so that a missing asset gives a clear error and a null
// result. Callers have to test for null before they use the config.
const LobbyWidgetsConfig* Config() {
    if (!engine::AssetRegistry::Exists(LobbyWidgetsSetup::CONFIG_PATH)) {
        engine::Log::Error("[LobbyWidgetsSetup] The asset '{0}' is missing; the lobby has no upgrades or settings", LobbyWidgetsSetup::CONFIG_PATH);
        return nullptr;
    }
    return engine::AssetRegistry::Load<LobbyWidgetsConfig>(LobbyWidgetsSetup::CONFIG_PATH);
}

// One upgrade row: icon, name and level on the left, the price on a buy button on the right; the
// ad mark shows on the button while the currency does not suffice.
engine::GameObject* BuildUpgradeItem(engine::Transform* parent) {
    UiBuilder row = ScreenStyle::PrefabRoot("UpgradeItem", parent, ROW_WIDTH, ROW_HEIGHT);
    row.Panel("Background", UiSprites::Find("Panel"), ScreenStyle::PANEL_COLOR).Stretch().RaycastTarget(false);
    // The component sits on the row's root and gets pointers to the parts built below; a part
    // renamed or moved in the hierarchy stays connected, since none is looked up by name through
    // the item.
    auto* item = row.Add<UpgradeItem>();
    item->iconImage = row.Icon("Icon", nullptr).At(TextAnchor::MiddleLeft, 8.0f, 0.0f).Size(48.0f, 48.0f).RaycastTarget(false).Get<engine::Image>();
    // The name and the level take what the icon and the button leave of the row's width.
    const float textLeft = 64.0f;
    // The button's width plus its 8 units of margin and 8 units of gap: 124 + 16 = 140. With the
    // 64 on the left, the texts give up 204 units, which leaves 216 of a 420 wide row and 128 of a
    // 332 wide one.
    const float textRight = BUY_WIDTH + 16.0f;
    item->nameText = ScreenStyle::Caption(row, "Name", "", 22.0f, TextAnchor::MiddleLeft);
    UiBuilder(item->nameText->rectTransform()).Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.0f, 1.0f}).Position(textLeft, -6.0f);
    // The anchors span the row's width, so the x of the size delta is added to that width; the
    // negative value is what makes the text follow a narrower row.
    item->nameText->rectTransform()->SetSizeDelta({-(textLeft + textRight), 36.0f});
    item->currentLevelText = ScreenStyle::Caption(row, "Level", "", 20.0f, TextAnchor::MiddleLeft);
    UiBuilder(item->currentLevelText->rectTransform()).Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.0f, 0.0f}).Position(textLeft, 6.0f);
    // The name takes 36 units from 6 below the top and the level 32 units from 6 above the bottom.
    // In a row of 80 both meet at height 38, so a larger height for either makes them overlap.
    item->currentLevelText->rectTransform()->SetSizeDelta({-(textLeft + textRight), 32.0f});
    UIButton* buy = ScreenStyle::Button(row, "UpgradeButton", "", ScreenStyle::PRIMARY_COLOR, BUY_WIDTH, ROW_HEIGHT - 16.0f);
    UiBuilder(buy->rectTransform()).At(TextAnchor::MiddleRight, -8.0f, 0.0f);
    item->upgradeButton = buy;
    UiBuilder button(buy->rectTransform());
    // The two faces of the button, this one with the price and the one with the ad mark below,
    // cover the same area. The item gets both objects, so it can switch between them.
    UiBuilder regular = button.Child("Regular").Stretch();
    item->regularButton = regular.object();
    if (engine::GameObject* price = engine::Prefab::Instantiate(GameScreensSetup::CURRENCY_ITEM_PREFAB, regular.rect())) {
        // The wallet's counter at a size that fits the button.
        UiBuilder(static_cast<engine::RectTransform*>(price->transform())).At(TextAnchor::MiddleCenter);
        // Scaled rather than resized, which keeps the proportions inside the counter prefab. If
        // the prefab cannot be instantiated, the row is still built, only without a price.
        price->transform()->SetLocalScale({PRICE_SCALE, PRICE_SCALE, 1.0f});
        item->currencyItem = price->GetComponent<CurrencyItem>();
    }
    // Watching an ad reads as such: the ad mark beside the word.
    UiBuilder ad = button.Child("Ad").Stretch();
    ad.Icon("Icon", UiSprites::Find("Ad"), Color::white()).At(TextAnchor::MiddleLeft, 22.0f, 0.0f).Size(36.0f, 36.0f);
    ScreenStyle::Caption(ad, "Label", "AD", 32.0f)->rectTransform()->SetSizeDelta({70.0f, 60.0f});
    ad.Find("Label").At(TextAnchor::MiddleRight, -18.0f, 0.0f);
    item->adButton = ad.object();
    return row.object();
}

// Places the upgrade list and the ad row under the safe area, each with a landscape placement set
// at once and a portrait one handed to the orientation layout. Both placements have to be changed
// together when the rows change.
void AddUpgrades(LobbyScreen& screen, const UiBuilder& root, const LobbyWidgetsConfig& config) {
    OrientationLayout* orientation = OrientationLayout::On(screen.gameObject());
    // The rows fill the list's width: a narrower list (portrait) narrows their names.
    const float listHeight = 3.0f * ROW_HEIGHT + 2.0f * ROW_SPACING;
    UiBuilder list = root.Child("Upgrades").At(TextAnchor::UpperLeft, 24.0f, -LANDSCAPE_TOP).Size(ROW_WIDTH, listHeight);
    list.VerticalLayout(ROW_SPACING, {}, TextAnchor::UpperLeft);
    // The layout sets the rows' width from the list, 420 in landscape and 332 in portrait. Without
    // this and the expansion below, rows built 420 wide would stick out of the portrait column.
    list.Get<engine::VerticalLayoutGroup>()->SetChildControlWidth(true);
    list.Get<engine::VerticalLayoutGroup>()->SetChildForceExpandWidth(true);
    orientation->Portrait(list.rect(), [](UiBuilder& node) { node.At(TextAnchor::UpperLeft, 24.0f, -PORTRAIT_TOP).Size(PORTRAIT_COLUMN_WIDTH, 3.0f * ROW_HEIGHT + 2.0f * ROW_SPACING); });
    // The group sits on its own object so the layout of the rows does not move it.
    engine::GameObject* groupObject = engine::GameObject::Create("UpgradesGroup", root.rect());
    auto* group = groupObject->AddComponent<UpgradesGroup>();
    group->upgrades = config.upgrades;
    // This is the path under which Register stores BuildUpgradeItem, so the group can make its
    // rows by name and needs no pointer to the builder.
    group->upgradeItemTemplate = LobbyWidgetsSetup::UPGRADE_ITEM_PREFAB;
    group->upgradesContainer = list.rect();
    screen.upgradesGroup = group;

    // Under the rows: a rewarded ad worth exactly what the upgrades cost now.
    const float adTop = LANDSCAPE_TOP + listHeight + ROW_SPACING;
    UiBuilder adRow = root.Child("UpgradesAd").At(TextAnchor::UpperLeft, 24.0f, -adTop).Size(ROW_WIDTH, AD_ROW_HEIGHT);
    // The height is captured by value because the layout may call this again after AddUpgrades has
    // returned.
    orientation->Portrait(adRow.rect(), [listHeight](UiBuilder& node) { node.At(TextAnchor::UpperLeft, 24.0f, -(PORTRAIT_TOP + listHeight + ROW_SPACING)).Size(PORTRAIT_COLUMN_WIDTH, AD_ROW_HEIGHT); });
    UIButton* adButton = ScreenStyle::Button(adRow, "AdButton", "", ScreenStyle::SECONDARY_COLOR, ROW_WIDTH, AD_ROW_HEIGHT);
    // The button is created at landscape size, then stretched over the row so that it narrows with
    // it in portrait.
    UiBuilder(adButton->rectTransform()).Stretch();
    engine::Text* adText = ScreenStyle::Caption(UiBuilder(adButton->rectTransform()), "Reward", "", 28.0f);
    adText->rectTransform()->Stretch({8.0f, 0.0f}, {-8.0f, 0.0f});
    // The row stays off until the item has its upgrades, button, text and currency, so that it is
    // not enabled with empty fields.
    adRow.object()->SetActive(false);
    auto* adItem = adRow.Add<UpgradesBasedCurrencyAdItem>();
    adItem->upgrades = config.upgrades;
    adItem->buttonContainer = adRow.object();
    adItem->extraCoinsButton = adButton;
    adItem->extraCoinsButtonText = adText;
    adItem->extraCoinsCurrency = config.upgradesAdCurrency;
    adRow.object()->SetActive(true);
}

// One switch of the settings. A sound type's switch is a toggle that stores the sound type's
// switch and shows its check mark while on; the settings button flips only the icon of a switch
// without a sound type (its own state is not stored, so it would not survive a restart).
SettingsButton::Data AddSwitch(const UiBuilder& container, const std::string& name, SoundTypeVariable* variable) {
    UIButton* button = ScreenStyle::Button(container, name, "", ScreenStyle::SECONDARY_COLOR, SWITCH_SIZE, SWITCH_SIZE);
    UiBuilder node(button->rectTransform());
    engine::Image* check = node.Icon("Logo", UiSprites::Find("Check")).At(TextAnchor::UpperCenter, 0.0f, -8.0f).Size(40.0f, 40.0f).RaycastTarget(false).Get<engine::Image>();
    engine::Text* status = ScreenStyle::Caption(node, "Status", "", 22.0f);
    UiBuilder(status->rectTransform()).At(TextAnchor::LowerCenter, 0.0f, 4.0f).Size(SWITCH_SIZE, 30.0f);
    ScreenStyle::Caption(node, "Name", name, 16.0f)->rectTransform()->SetSizeDelta({SWITCH_SIZE, 20.0f});
    SettingsButton::Data data;
    data.button = button;
    // Without a sound type the data also carries the image and the two sprites, and the settings
    // button changes the icon itself. With one, both stay unset and the toggle alone controls the
    // check mark.
    if (!variable) {
        data.Logo = check;
        data.Sprites = {UiSprites::Find("Close"), UiSprites::Find("Check")};
        return data;
    }
    auto* toggle = node.Add<engine::Toggle>();
    toggle->SetGraphic(check);
    auto* bind = node.Add<BindSoundVariable>();
    bind->soundTypeVariable = variable;
    bind->statusText = status;
    bind->toggle = toggle;
    return data;
}

} // namespace

// Builds the main button, a clipping viewport below it and in that a column of three switches. The
// viewport is a child of the button, so moving the button moves the whole drop-down.
void LobbyWidgetsSetup::AddSettings(const UiBuilder& root, const LobbyWidgetsConfig& config) {
    UIButton* main = ScreenStyle::Button(root, "SettingsButton", "", ScreenStyle::MUTED_COLOR, SETTINGS_SIZE, SETTINGS_SIZE);
    UiBuilder mainNode(main->rectTransform());
    // Beside the battle-pass button in the top row.
    mainNode.At(TextAnchor::UpperRight, -190.0f, -16.0f);
    mainNode.Icon("Logo", UiSprites::Find("Gear")).Size(48.0f, 48.0f).RaycastTarget(false);
    // Three switches and two gaps: 3 * 84 + 2 * 10 = 272. A fourth switch needs this sum changed,
    // or it falls outside the clipped area.
    const float height = 3.0f * SWITCH_SIZE + 2.0f * SWITCH_SPACING;
    // The switches slide down out of the main button; above the viewport they are cut off.
    UiBuilder viewport = mainNode.Child("Viewport").Anchors({0.5f, 0.0f}, {0.5f, 0.0f}).Pivot({0.5f, 1.0f}).Position(0.0f, -SWITCH_SPACING);
    // One spacing taller than the column, 282 against 272, which leaves some room below the last
    // switch before clipping begins.
    viewport.Size(SWITCH_SIZE, height + SWITCH_SPACING).ClipChildren();
    UiBuilder container = viewport.Child("Elements").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Size(SWITCH_SIZE, height);
    container.VerticalLayout(SWITCH_SPACING, {}, TextAnchor::UpperCenter);
    // The button is off while its component is added and the container and the switches are
    // assigned, and it comes back on only when all of them are in place.
    main->gameObject()->SetActive(false);
    auto* settings = mainNode.Add<SettingsButton>();
    settings->_elementsContainer = container.rect();
    settings->_soundBtn = AddSwitch(container, "Sound", config.soundSwitch);
    settings->_musicBtn = AddSwitch(container, "Music", config.musicSwitch);
    // No sound type is passed, so this switch takes the branch without a toggle and without stored
    // state.
    settings->_vibroBtn = AddSwitch(container, "Vibration", nullptr);
    main->gameObject()->SetActive(true);
}

namespace {

void AddTextPopup(LobbyScreen& screen, const UiBuilder& root, const LobbyWidgetsConfig& config) {
    UiBuilder area = root.Child("TextPopups").At(TextAnchor::MiddleCenter, 0.0f, 120.0f).Size(900.0f, 80.0f);
    // Portrait narrows the area from 900 to twice the column width, 664, and keeps its height and
    // position.
    OrientationLayout::On(screen.gameObject())->Portrait(area.rect(), [](UiBuilder& node) { node.Size(PORTRAIT_COLUMN_WIDTH * 2.0f, 80.0f); });
    // Inactive for the same reason as the ad row: the event, the timings and the template path
    // have to be there before the popup is enabled.
    area.object()->SetActive(false);
    auto* popup = area.Add<SimpleTextPopup>();
    popup->showEvent = config.textPopupEvent;
    popup->animationDuration = config.textPopupDuration;
    popup->animationDelay = config.textPopupDelay;
    popup->animationYOffset = config.textPopupYOffset;
    popup->textBlockTemplate = "UI/TextBlock";
    popup->textBlockContainer = area.rect();
    area.object()->SetActive(true);
}

} // namespace

void LobbyWidgetsSetup::Register() {
    engine::AssetRegistry::RegisterType<LobbyWidgetsConfig>("LobbyWidgetsConfig");
    engine::Prefab::Register(UPGRADE_ITEM_PREFAB, &BuildUpgradeItem);
}

// Works on the screen's own transform, which has to be a RectTransform since the cast does not
// check it. A missing config leaves the screen as it was.
void LobbyWidgetsSetup::AddToLobbyScreen(LobbyScreen& screen) {
    const LobbyWidgetsConfig* config = Config();
    if (!config) return;
    UiBuilder root(static_cast<engine::RectTransform*>(screen.transform()));
    // The lobby's blocks keep inside its safe area (made with the screen).
    UiBuilder safe = root.Find("SafeArea");
    // A screen without a safe area gets one here, stretched over the whole root, so the blocks
    // below have a valid parent in either case.
    if (!safe.IsValid()) {
        safe = root.Child("SafeArea").Stretch();
        safe.Add<SafeArea>();
    }
    AddUpgrades(screen, safe, *config);
    AddSettings(safe, *config);
    AddTextPopup(screen, safe, *config);
}

// Call it once for a counter: each call adds another full set of listeners. With no config or no
// currency the counter is left untouched.
void LobbyWidgetsSetup::AddCurrencyFeedback(CurrencyItem& counter, Currency* currency) {
    const LobbyWidgetsConfig* config = Config();
    if (!config || !currency) return;
    engine::GameObject* object = counter.gameObject();
    // The listeners follow the currency from their first enabling: set them up while inactive.
    const bool wasActive = object->activeSelf();
    object->SetActive(false);
    counter.currency = currency;
    counter.autoBind = false;
    counter.bindAttractor = true;
    object->AddComponent<BindCurrencyAttractor>()->Currency = currency;
    object->AddComponent<CurrencyFXSpawner>()->AssetVariable = currency;
    auto* sound = object->AddComponent<CurrencySoundListener>();
    sound->AssetVariable = currency;
    sound->playSoundEvent = config->playSoundEvent;
    auto* icon = object->AddComponent<BindCurrencyIcon>();
    icon->AssetVariable = currency;
    icon->Icon = &counter;
    auto* text = object->AddComponent<BindCurrencyText>();
    text->AssetVariable = currency;
    text->CoinsCountText = &counter;
    text->_animationDuration = config->currencyCountDuration;
    text->_animationDelay = config->currencyCountDelay;
    // Puts back the state found at the start instead of plainly switching on, so a counter that
    // was hidden stays hidden and its listeners wait for its first enabling.
    object->SetActive(wasActive);
}

// A config without a level upgrade still gives a label, but LobbySnakeUI then has nothing to
// follow and writes no level at its start.
void LobbyWidgetsSetup::AddLevelLabel(engine::GameObject* lobbySnake) {
    const LobbyWidgetsConfig* config = Config();
    if (!config || !lobbySnake) return;
    LobbySnakeUI::AddTo(lobbySnake, config->levelUpgrade, config->levelLabelHeight, config->levelLabelCharacterSize);
}

} // namespace game
