/*
 * Builds the road map strip, its marker templates and the rewarding popup in code, taking
 * references and tuning from one configuration asset. Register makes the asset types and prefab
 * names known, so it has to run before the configuration is loaded or a marker is created.
 * AddToLobbyScreen and BuildRewardingPopup then lay out their objects and fill the components'
 * public fields, prefab names included. The template builders run later, when RoadMap or the
 * popup's groups instantiate those names.
 */
#include "game/Scripts/UI/RoadMap/RoadMapSetup.h"
#include "game/Scripts/UI/ScreenStyle.h"
#include "game/Modules/UIModule/Scripts/Components/OrientationLayout.h"

#include "game/Components/UI/UiSprites.h"
#include "game/Modules/UIModule/Scripts/Components/UIButton.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/RoadMap/ChestRoadMapItem.h"
#include "game/Scripts/UI/RoadMap/CurrencyRewardItem.h"
#include "game/Scripts/UI/RoadMap/LocationRewardsGroup.h"
#include "game/Scripts/UI/RoadMap/RoadMap.h"
#include "game/Scripts/UI/RoadMap/RoadMapConfig.h"
#include "game/Scripts/UI/RoadMap/RoadmapRewardingPopup.h"
#include "game/Scripts/UI/RoadMap/TotalRewardsGroup.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimationComponent.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;

// The alpha of 0.75 leaves the lobby partly visible behind the strip.
constexpr Color STRIP_COLOR{0.08f, 0.10f, 0.16f, 0.75f};

// The road map's buttons are a size smaller than the screens' main buttons.
constexpr float BUTTON_FONT_SIZE = 30.0f;

// A chest: its icon, "LVL n" under it, and the idle and opening animations on its root.
engine::GameObject* BuildChest(engine::Transform* parent, float size) {
    // May be null; the chest is then still built, with its class defaults and without animations.
    const RoadMapConfig* config = RoadMapSetup::Config();
    // The extra 28 units hold the level text: at size 60 the root is 88 high, the icon takes the
    // top 60 and the 26-high caption sits at the bottom, 2 below it.
    UiBuilder root = ScreenStyle::PrefabRoot("Chest", parent, size, size + 28.0f);
    UiBuilder icon = root.Icon("Icon", UiSprites::Find("Chest"), Color::white()).At(TextAnchor::UpperCenter, 0.0f, 0.0f).Size(size, size);
    // Wider than the root by 40 units, so that a long level number is not squeezed into the icon's
    // width.
    engine::Text* level = ScreenStyle::Caption(root, "Level", "", 20.0f, size + 40.0f, 26.0f);
    root.Find("Level").At(TextAnchor::LowerCenter, 0.0f, 0.0f);
    auto* chest = root.Add<ChestRoadMapItem>();
    chest->iconImage = icon.Get<engine::Image>();
    chest->levelText = level;
    if (config) {
        chest->receivedAlpha = config->receivedAlpha;
        chest->openAnimationDuration = config->openAnimationDuration;
        // Copied because the configuration is shared and const, while the id has to be set to the
        // name under which the chest looks for its animation.
        engine::TweenAnimationSettings idle = config->chestIdleAnimation;
        idle.id = ChestRoadMapItem::IdleTweenName;
        engine::TweenAnimationSettings open = config->chestOpenAnimation;
        open.id = ChestRoadMapItem::OpenTweenName;
        root.Animation(idle);
        root.Animation(open);
        // Fetched after the two Animation calls, as nothing else in this builder adds the
        // component.
        chest->tweenAnimation = root.Get<engine::TweenAnimationComponent>();
    }
    return root.object();
}

engine::GameObject* BuildBoss(engine::Transform* parent) {
    const RoadMapConfig* config = RoadMapSetup::Config();
    UiBuilder root = ScreenStyle::PrefabRoot("Boss", parent, 70.0f, 94.0f);
    UiBuilder icon = root.Icon("Icon", UiSprites::Find("Boss"), Color::white()).At(TextAnchor::UpperCenter, 0.0f, 0.0f).Size(70.0f, 70.0f);
    engine::Text* level = ScreenStyle::Caption(root, "Level", "", 20.0f, 120.0f, 26.0f);
    root.Find("Level").At(TextAnchor::LowerCenter, 0.0f, 0.0f);
    // The boss marker shows its score like a chest; it has no animations of its own.
    auto* boss = root.Add<ChestRoadMapItem>();
    boss->iconImage = icon.Get<engine::Image>();
    boss->levelText = level;
    // Without a configuration the marker keeps the default alpha of its class.
    if (config) boss->receivedAlpha = config->receivedAlpha;
    return root.object();
}

engine::GameObject* BuildDot(engine::Transform* parent) {
    const RoadMapConfig* config = RoadMapSetup::Config();
    UiBuilder root = ScreenStyle::PrefabRoot("Dot", parent, 24.0f, 24.0f);
    root.Icon("Icon", UiSprites::Find("Dot"), Color::white()).Stretch();
    // A plain RoadMapItem is enough: RoadMap never gives a dot an entry, so its sprite stays as
    // set here and claiming changes its alpha alone.
    auto* dot = root.Add<RoadMapItem>();
    dot->iconImage = root.Find("Icon").Get<engine::Image>();
    if (config) dot->receivedAlpha = config->receivedAlpha;
    return root.object();
}

engine::GameObject* BuildCurrencyTotal(engine::Transform* parent) {
    const RoadMapConfig* config = RoadMapSetup::Config();
    UiBuilder root = ScreenStyle::PrefabRoot("CurrencyTotal", parent, 180.0f, 64.0f);
    // Starts without a sprite, and the amount as "0"; both are handed to the CurrencyRewardItem
    // below, which owns the display from then on.
    UiBuilder icon = root.Icon("Icon", nullptr).At(TextAnchor::MiddleLeft, 0.0f, 0.0f).Size(56.0f, 56.0f);
    // The text starts at 66, 10 units after the 56-wide icon, and its 114 units end exactly at the
    // root's width of 180.
    UiBuilder amount = root.Label("Amount", "0").At(TextAnchor::MiddleLeft, 66.0f, 0.0f).Size(114.0f, 64.0f).FontSize(36.0f).Align(TextAnchor::MiddleLeft).Tint(Color::white());
    auto* item = root.Add<CurrencyRewardItem>();
    item->icon = icon.Get<engine::Image>();
    item->amountText = amount.Get<engine::Text>();
    if (config) item->takeRewardEvent = config->takeRewardEvent;
    return root.object();
}

} // namespace

void RoadMapSetup::Register() {
    engine::AssetRegistry::RegisterType<RoadMapConfig>("RoadMapConfig");
    engine::AssetRegistry::RegisterType<RoadmapRewardingPopupEvent>("RoadmapRewardingPopupEvent");
    // One builder serves two sizes, and the lambdas fix the size because a registered builder
    // receives just the parent. The 60 chest is 88 high, the height of the strip's marker row; the
    // 110 chest is 138 high and fits the popup's row of 150.
    engine::Prefab::Register(CHEST_PREFAB, [](engine::Transform* parent) { return BuildChest(parent, 60.0f); });
    engine::Prefab::Register(POPUP_CHEST_PREFAB, [](engine::Transform* parent) { return BuildChest(parent, 110.0f); });
    engine::Prefab::Register(BOSS_PREFAB, &BuildBoss);
    engine::Prefab::Register(DOT_PREFAB, &BuildDot);
    engine::Prefab::Register(CURRENCY_TOTAL_PREFAB, &BuildCurrencyTotal);
}

const RoadMapConfig* RoadMapSetup::Config() {
    // Checked before loading so that a missing asset ends in a clear log line and null. Callers
    // must handle the null; the template builders do so by falling back to defaults.
    if (!engine::AssetRegistry::Exists(CONFIG_PATH)) {
        engine::Log::Error("[RoadMapSetup] The asset '{0}' is missing; the lobby has no road map", CONFIG_PATH);
        return nullptr;
    }
    return engine::AssetRegistry::Load<RoadMapConfig>(CONFIG_PATH);
}

RoadMap* RoadMapSetup::AddToLobbyScreen(LobbyScreen& screen, engine::RectTransform* root) {
    const RoadMapConfig* config = Config();
    if (!config || !root) return nullptr;
    // A strip under the top row, right of the upgrades (landscape) or across the screen under the
    // title (portrait), clear of the lobby snake in the middle of the screen. The road map moves and fades its own strip, so the strip fills a
    // holder that the orientation places.
    OrientationLayout* orientation = OrientationLayout::On(screen.gameObject());
    // The values set here are the landscape placement; the Portrait calls register what replaces
    // it when the screen is upright.
    UiBuilder holder = UiBuilder(root).Child("RoadMap").At(TextAnchor::UpperRight, -24.0f, -92.0f).Size(796.0f, 132.0f);
    orientation->Portrait(holder.rect(), [](UiBuilder& node) { node.At(TextAnchor::UpperCenter, 0.0f, -156.0f).Size(672.0f, 200.0f); });
    UiBuilder strip = holder.Panel("Strip", UiSprites::Find("Panel"), STRIP_COLOR).Stretch();
    // The component sits on the strip, not on the holder. Its fade and slide therefore never touch
    // the rect that the orientation layout rewrites.
    auto* roadMap = strip.Add<RoadMap>();
    roadMap->locationRewardsProgressionVariable = config->locationRewardsProgressionVariable;
    roadMap->openRoadmapRewardingPopupEvent = config->openRoadmapRewardingPopupEvent;
    roadMap->bestResultVariable = config->bestResultVariable;
    roadMap->chestItemTemplate = CHEST_PREFAB;
    roadMap->bossItemTemplate = BOSS_PREFAB;
    roadMap->dotTemplate = DOT_PREFAB;
    // The location and the best result along the top, the markers under them, the claim button
    // at the lower right (landscape) or under the markers (portrait).
    roadMap->locationNameText = ScreenStyle::Caption(strip, "LocationName", "", 26.0f, 360.0f, 32.0f);
    roadMap->locationNameText->SetAlignment(TextAnchor::MiddleLeft);
    strip.Find("LocationName").At(TextAnchor::UpperLeft, 20.0f, -6.0f);
    roadMap->bestResultText = ScreenStyle::Caption(strip, "BestResult", "", 22.0f, 340.0f, 32.0f);
    roadMap->bestResultText->SetAlignment(TextAnchor::MiddleRight);
    strip.Find("BestResult").At(TextAnchor::UpperRight, -20.0f, -6.0f);
    // The two captions share one row, so they shrink in portrait: 300 + 320 plus margins of 20 on
    // both sides is 660 of 672 units. In landscape 360 + 340 + 40 is 740 of 796.
    orientation->Portrait(strip.Find("LocationName").rect(), [](UiBuilder& node) { node.Size(300.0f, 32.0f); });
    orientation->Portrait(strip.Find("BestResult").rect(), [](UiBuilder& node) { node.Size(320.0f, 32.0f); });
    // Landscape: the row spans 20 to 600, and the 160-wide claim button starts at 796 - 20 - 160 =
    // 616, which leaves 16 between them. Five entries with rewards need four chests (240), the
    // boss (70), four dots (96) and eight gaps of 16 (128), 534 of 580 units; a sixth entry would
    // need 650.
    UiBuilder markers = strip.Child("Markers").At(TextAnchor::LowerLeft, 20.0f, 4.0f).Size(580.0f, 88.0f).HorizontalLayout(16.0f, {}, TextAnchor::MiddleCenter);
    // Portrait: the row covers 42 to 130 units from the top of the 200-high strip. The claim
    // button, 56 high and 10 above the bottom, begins at 134, so changing either height or offset
    // by more than 4 makes them overlap.
    orientation->Portrait(markers.rect(), [](UiBuilder& node) { node.At(TextAnchor::UpperCenter, 0.0f, -42.0f).Size(632.0f, 88.0f); });
    // RoadMap creates its markers and dots under this rect, and the horizontal layout lines them
    // up.
    roadMap->roadMapContainer = markers.rect();
    UIButton* claim = ScreenStyle::Button(strip, "ClaimButton", "Claim", ScreenStyle::PRIMARY_COLOR, 160.0f, 56.0f, BUTTON_FONT_SIZE);
    UiBuilder(claim->rectTransform()).At(TextAnchor::LowerRight, -20.0f, 16.0f);
    orientation->Portrait(claim->rectTransform(), [](UiBuilder& node) { node.At(TextAnchor::LowerCenter, 0.0f, 10.0f); });
    roadMap->claimButton = claim;
    // Green while something waits to be claimed; grey with a lock while nothing does.
    roadMap->claimableColor = ScreenStyle::PRIMARY_COLOR;
    roadMap->nothingToClaimColor = ScreenStyle::MUTED_COLOR;
    // A child of the button, so it moves along when the orientation changes the button's place.
    // UpdateClaimButtonLook switches it on and off.
    roadMap->nothingToClaimObject = UiBuilder(claim->rectTransform()).Icon("Lock", UiSprites::Find("Lock"), {1.0f, 1.0f, 1.0f, 0.85f}).At(TextAnchor::MiddleLeft, 12.0f, 0.0f).Size(30.0f, 30.0f).object();
    screen.roadMap = roadMap;
    // The lobby gets the same progression variable as the road map, so both work from one claimed
    // index.
    screen.locationProgress = config->locationRewardsProgressionVariable;
    return roadMap;
}

RoadmapRewardingPopup* RoadMapSetup::BuildRewardingPopup() {
    const RoadMapConfig* config = Config();
    if (!config) return nullptr;
    UiBuilder root = ScreenStyle::ScreenCanvas("RoadmapRewardingPopup", POPUP_SORTING_ORDER);
    auto* popup = root.Add<RoadmapRewardingPopup>();
    // Awake hands openEvent to Init, so the field has to be set before Awake runs; this is why the
    // popup must be built inside a construction scope.
    popup->openEvent = config->openRoadmapRewardingPopupEvent;
    popup->hideEvent = config->roadmapPopupClosedEvent;
    popup->_animDuration = config->popupFadeDuration;
    // Used twice: here as the pause before the chests start opening, and below as the chest row's
    // own delay.
    popup->claimDelay = config->claimDelay;
    popup->adClaimModifier = config->adClaimModifier;
    root.Panel("Dim", nullptr, ScreenStyle::POPUP_DIM_COLOR).Stretch();
    // Measured from the top of the 560-high panel, the title covers 24 to 94, the chests 110 to
    // 260, the totals 290 to 370 and the buttons 430 to 530. Keep these ranges apart when changing
    // a size.
    UiBuilder panel = root.Panel("Panel", UiSprites::Find("Panel"), ScreenStyle::PANEL_COLOR).Size(900.0f, 560.0f);
    ScreenStyle::Caption(panel, "Title", "Road rewards", 52.0f, 800.0f, 70.0f);
    panel.Find("Title").At(TextAnchor::UpperCenter, 0.0f, -24.0f);

    UiBuilder chests = panel.Child("Chests").At(TextAnchor::UpperCenter, 0.0f, -110.0f).Size(860.0f, 150.0f).HorizontalLayout(24.0f, {}, TextAnchor::MiddleCenter);
    auto* chestRow = chests.Add<LocationRewardsGroup>();
    chestRow->playSoundEvent = config->playSoundEvent;
    chestRow->chestItemTemplate = POPUP_CHEST_PREFAB;
    // The group's own object is also its container, so spawned chests become children of the row
    // with the horizontal layout.
    chestRow->rewardsContainer = chests.rect();
    chestRow->claimDelay = config->claimDelay;
    popup->locationRewardsGroup = chestRow;

    UiBuilder totals = panel.Child("Totals").At(TextAnchor::MiddleCenter, 0.0f, -50.0f).Size(860.0f, 80.0f).HorizontalLayout(24.0f, {}, TextAnchor::MiddleCenter);
    auto* totalRow = totals.Add<TotalRewardsGroup>();
    totalRow->rewardsContainer = totals.rect();
    // Currency is the one reward type given a template here; the prefab name must match the one
    // registered in Register.
    totalRow->rewardTemplates = {RewardTemplate{RewardType::Currency, CURRENCY_TOTAL_PREFAB}};
    totalRow->takeRewardEvent = config->takeRewardEvent;
    popup->totalRewardsGroup = totalRow;

    UiBuilder buttons = panel.Child("ClaimButtons").At(TextAnchor::LowerCenter, 0.0f, 30.0f).Size(760.0f, 100.0f).HorizontalLayout(40.0f, {}, TextAnchor::MiddleCenter);
    // The whole row is handed over, not a single button, because the popup scales both buttons
    // together from 0 to 1.
    popup->claimButtonObject = buttons.rect();
    popup->claimButton = ScreenStyle::Button(buttons, "ClaimButton", "Claim", ScreenStyle::SECONDARY_COLOR, 280.0f, 90.0f, BUTTON_FONT_SIZE);
    // The label is built once from the modifier that the popup also claims with, so text and grant
    // agree: a modifier of 2 reads "Claim x2 (watch ad)". Both buttons and the gap take 280 + 40 +
    // 380 = 700 of the row's 760 units.
    popup->adClaimButton = ScreenStyle::Button(buttons, "AdClaimButton", "Claim x" + std::to_string(config->adClaimModifier) + " (watch ad)", ScreenStyle::PRIMARY_COLOR, 380.0f, 90.0f, BUTTON_FONT_SIZE);
    return popup;
}

} // namespace game
