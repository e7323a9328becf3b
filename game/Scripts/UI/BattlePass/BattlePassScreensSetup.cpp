/*
 * Builds the battle-pass UI in code and wires it from the config asset. Register ties the asset
 * types and the two prefab builders to names and has to come first, since the config and the rows
 * are looked up by them. AddToPersistentScene then loads the config, builds the progress screen
 * and the popup from it, and adds the tutorial. The popup gets only the row prefab's name and an
 * empty container, while the prefab builders set the component references of each row and reward
 * as it is created.
 */
#include "game/Scripts/UI/BattlePass/BattlePassScreensSetup.h"
#include "game/Scripts/UI/ScreenStyle.h"
#include "game/Modules/UIModule/Scripts/Components/OrientationLayout.h"
#include "game/Modules/UIModule/Scripts/Components/SafeArea.h"

#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/AutoScroll/AutoScrollList.h"
#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Modules/Tutorial/TutorialSetup.h"
#include "game/Modules/UIModule/Scripts/Components/UIButton.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopup.h"
#include "game/Scripts/UI/BattlePass/BattlePassProgressBar.h"
#include "game/Scripts/UI/BattlePass/SingleTierRewardItem.h"
#include "game/Scripts/UI/BattlePass/TiersGroupItem.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopupEvent.h"
#include "game/Scripts/UI/BattlePass/BattlePassProgressScreen.h"
#include "game/Scripts/UI/BattlePass/BattlePassScreensConfig.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PressOnCancel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;

constexpr Color BAR_BACK_COLOR{0.05f, 0.06f, 0.10f, 1.0f};
constexpr Color BAR_FILL_COLOR{0.95f, 0.70f, 0.15f, 1.0f};
constexpr float BAR_WIDTH = 520.0f;

constexpr Color ROW_COLOR{0.16f, 0.19f, 0.30f, 1.0f};
// Reward items are 12 lower than this, at 108, so neighbouring rows' buttons don't touch.
constexpr float ROW_HEIGHT = 120.0f;
// The pass's buttons are a size smaller than the screens' main buttons.
constexpr float BUTTON_FONT_SIZE = 28.0f;
// Has to fit the list in both orientations: 680 wide normally and 656 upright.
constexpr float ROW_WIDTH = 640.0f;

// Makes one layer of a reward's face, stretched over the parent, so a state can be shown or hidden
// as one object. The label takes no raycasts, which leaves presses to the button beneath. An empty
// text gives a layer without a "Label" child.
engine::GameObject* State(const UiBuilder& parent, const std::string& name, const std::string& text, const Color& color) {
    UiBuilder state = parent.Child(name).Stretch();
    if (!text.empty()) state.Label("Label", text).Stretch().FontSize(24.0f).Align(TextAnchor::LowerCenter).Tint(color).RaycastTarget(false);
    return state.object();
}

// Builds a reward whose whole face is its claim button, with the icon, the title and the state
// layers as the button's children. No state layer is switched off here, so they overlap until one
// is chosen; only the tutorial frame starts hidden.
engine::GameObject* BuildRewardItem(engine::Transform* parent) {
    UiBuilder item(static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>("SingleTierRewardItem", parent)->transform()));
    item.Width(240.0f).Height(ROW_HEIGHT - 12.0f);
    auto* component = item.Add<SingleTierRewardItem>();
    component->canvasGroup = item.Add<engine::CanvasGroup>();
    // The button's own caption stays empty because the state layers bring the wording.
    UIButton* button = ScreenStyle::Button(item, "ClaimButton", "", ROW_COLOR, 240.0f, ROW_HEIGHT - 12.0f, BUTTON_FONT_SIZE);
    component->claimButton = button;
    UiBuilder face(button->rectTransform());
    // Measured from the button's left edge, the icon takes 14 to 78 and the title 86 to 226 of the
    // 240 available.
    component->rewardIcon = face.Icon("Icon", nullptr).At(TextAnchor::MiddleLeft, 14.0f, 6.0f).Size(64.0f, 64.0f).RaycastTarget(false).Get<engine::Image>();
    component->rewardTitleText = face.Label("Title", "").At(TextAnchor::MiddleLeft, 86.0f, 6.0f).Size(140.0f, 60.0f).FontSize(34.0f).Align(TextAnchor::MiddleLeft).Bold().Tint(Color::white()).RaycastTarget(false).Get<engine::Text>();
    component->claimedButtonState = State(face, "Claimed", "Claimed", {0.6f, 0.9f, 0.6f, 1.0f});
    component->canBeClaimedState = State(face, "CanBeClaimed", "Claim!", {1.0f, 0.85f, 0.2f, 1.0f});
    component->lockedState = State(face, "Locked", "Locked", {0.7f, 0.7f, 0.75f, 1.0f});
    component->buyTrackState = State(face, "BuyTrack", "Unlock pass", {1.0f, 0.85f, 0.2f, 1.0f});
    // Relies on State having made a "Label" child, which it does only for a non-empty text.
    // Emptying the text above would leave this chain with a null to follow.
    component->buyTrackPriceText = component->buyTrackState->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    // Has no text and so no label: this layer shows nothing of its own and its colour goes unused.
    component->notEnoughProgressState = State(face, "NotEnoughProgress", "", Color::white());
    // A glowing frame round the reward, clear in the middle so the amount stays readable.
    component->canBeClaimedEffects.emplace_back(face.Panel("Glow", UiSprites::Find("Glow"), {1.0f, 0.85f, 0.2f, 1.0f}).Stretch({-6, -6, -6, -6}).RaycastTarget(false).object());
    // The tutorial frames the reward it points at; the amount stays readable inside the frame.
    component->tutorialHighlight = face.Panel("TutorialHighlight", UiSprites::Find("Glow"), {0.3f, 1.0f, 0.4f, 1.0f}).Stretch({-10, -10, -10, -10}).RaycastTarget(false).object();
    // Every reward is built with this frame, but it is meant only for the one the tutorial points
    // at, so it starts hidden.
    component->tutorialHighlight->SetActive(false);
    return item.object();
}

// Builds a row without rewards: the container is an empty horizontal layout for reward items. Its
// 510 holds two of them with the gap, 240 + 20 + 240 = 500, so a third track would need other
// sizes.
engine::GameObject* BuildTierRow(engine::Transform* parent) {
    UiBuilder row(static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>("TiersGroupItem", parent)->transform()));
    row.Width(ROW_WIDTH).Height(ROW_HEIGHT);
    auto* component = row.Add<TiersGroupItem>();
    // Starts with the locked badge. The component gets both sprites below, so it can change the
    // badge without looking sprites up itself.
    UiBuilder number = row.Icon("TierNumber", UiSprites::Find("BadgeLocked"), Color::white()).At(TextAnchor::MiddleLeft, 20.0f, 0.0f).Size(80.0f, 80.0f);
    component->tierNumberBgImage = number.Get<engine::Image>();
    component->tierNumberText = number.Label("Number", "1").Stretch().FontSize(36.0f).Align(TextAnchor::MiddleCenter).Bold().Tint({0.1f, 0.1f, 0.15f, 1.0f}).RaycastTarget(false).Get<engine::Text>();
    component->currentTierBgSprite = UiSprites::Find("BadgeReached");
    component->nextTierBgSprite = UiSprites::Find("BadgeLocked");
    UiBuilder rewards = row.Child("Rewards").At(TextAnchor::MiddleRight, -10.0f, 0.0f).Size(510.0f, ROW_HEIGHT).HorizontalLayout(20.0f, {}, TextAnchor::MiddleRight);
    component->singleRewardsContainer = rewards.rect();
    return row.object();
}

} // namespace

// The popup knows its rows only by TIER_ROW_PREFAB, so the name registered here and the one set in
// BuildPopup have to stay the same constant.
void BattlePassScreensSetup::Register() {
    engine::AssetRegistry::RegisterType<BattlePassScreensConfig>("BattlePassScreensConfig");
    engine::AssetRegistry::RegisterType<BattlePassPopupEvent>("BattlePassPopupEvent");
    engine::Prefab::Register(TIER_ROW_PREFAB, &BuildTierRow);
    engine::Prefab::Register(REWARD_ITEM_PREFAB, &BuildRewardItem);
}

// Looks for the asset before loading it, so a missing one ends in a logged error and null, which
// the caller has to check.
const BattlePassScreensConfig* BattlePassScreensSetup::Config() {
    if (!engine::AssetRegistry::Exists(BattlePassScreensConfig::PATH)) {
        engine::Log::Error("[BattlePassScreensSetup] The asset '{0}' is missing; no battle-pass screens", BattlePassScreensConfig::PATH);
        return nullptr;
    }
    return engine::AssetRegistry::Load<BattlePassScreensConfig>(BattlePassScreensConfig::PATH);
}

BattlePassProgressScreen* BattlePassScreensSetup::BuildProgressScreen(const BattlePassScreensConfig& config) {
    UiBuilder root = ScreenStyle::ScreenCanvas("BattlePassProgressScreen", SCREEN_SORTING_ORDER);
    auto* screen = root.Add<BattlePassProgressScreen>();
    screen->_exitableState = config.battlePassState;
    screen->resultState = config.resultState;
    screen->battlePassProgressCurrency = config.battlePassProgressCurrency;
    screen->snakeRoundRewards = config.snakeRoundRewards;
    screen->battlePassPopupEvent = config.battlePassPopupEvent;
    screen->rewardingAnimationDelay = config.rewardingAnimationDelay;
    screen->chestAnimationDuration = config.chestAnimationDuration;
    screen->chestParticlesReachBarDelay = config.chestParticlesReachBarDelay;
    screen->changeStateDelay = config.changeStateDelay;
    // A child of the root and not of the safe area, so the dimming reaches the screen's edges
    // while the panel stays inside the safe area.
    root.Panel("Dim", nullptr, ScreenStyle::DIM_COLOR).Stretch();
    // The panel keeps clear of the banner at the bottom.
    UiBuilder safe = root.Child("SafeArea").Stretch();
    safe.Add<SafeArea>();
    UiBuilder panel = safe.Panel("Panel", UiSprites::Find("Panel"), ScreenStyle::PANEL_COLOR).Size(660.0f, 440.0f);
    ScreenStyle::Caption(panel, "Title", "Battle pass", 52.0f, 560.0f, 70.0f);
    // The caption is placed by looking it up under the name given just above, so both strings have
    // to change together. The captions further down follow the same pattern.
    panel.Find("Title").At(TextAnchor::UpperCenter, 0.0f, -24.0f);

    // The chest fills from the bottom in its own colours over a shadow of itself.
    UiBuilder chest = panel.Icon("Chest", UiSprites::Find("Chest"), {0.22f, 0.22f, 0.30f, 1.0f}).At(TextAnchor::UpperCenter, 0.0f, -100.0f).Size(130.0f, 130.0f);
    UiBuilder chestFill = chest.Icon("Fill", UiSprites::Find("Chest"), Color::white()).Stretch();
    auto* fill = chestFill.Get<engine::Image>();
    // The screen animates this image's fill amount, which only has an effect with the Filled type.
    // The dark copy beneath stays whole and shows the part still to be filled.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Vertical);
    screen->chestFillImage = fill;
    UiBuilder reward = panel.Child("Reward").At(TextAnchor::UpperCenter, 0.0f, -240.0f).Size(300.0f, 50.0f);
    reward.Icon("Icon", UiSprites::Find("BattlePassPoint")).At(TextAnchor::MiddleLeft, 0.0f, 0.0f).Size(44.0f, 44.0f);
    screen->rewardAmountText = ScreenStyle::Caption(reward, "Amount", "0", 40.0f, 120.0f, 50.0f);
    reward.Find("Amount").At(TextAnchor::MiddleLeft, 56.0f, 0.0f);
    // Left-aligned, so the number starts right beside the icon however many digits it has.
    screen->rewardAmountText->SetAlignment(TextAnchor::MiddleLeft);

    screen->progressBarLevelText = ScreenStyle::Caption(panel, "Level", "Level 1", 30.0f, 200.0f, 40.0f);
    panel.Find("Level").At(TextAnchor::LowerLeft, 70.0f, 96.0f);
    screen->progressBarPercentageText = ScreenStyle::Caption(panel, "Percentage", "0%", 30.0f, 160.0f, 40.0f);
    panel.Find("Percentage").At(TextAnchor::LowerRight, -70.0f, 96.0f);
    UiBuilder bar = panel.Panel("ProgressBar", UiSprites::Find("Button"), BAR_BACK_COLOR).At(TextAnchor::LowerCenter, 0.0f, 50.0f).Size(BAR_WIDTH, 36.0f);
    // Held at its left end, so a change of width moves only the right end. It must be built at the
    // full BAR_WIDTH, because the screen takes the fill's built width as 100%.
    UiBuilder barFill = bar.Panel("Fill", UiSprites::Find("Button"), BAR_FILL_COLOR).At(TextAnchor::MiddleLeft, 0.0f, 0.0f).Size(BAR_WIDTH, 36.0f);
    screen->progressBarFillRect = barFill.rect();
    return screen;
}

// Wires the popup from the config, then builds its panel, list and tutorial overlay. The order of
// the root's children matters, as later ones are drawn over earlier ones: the dimming comes first,
// then the panel, and the overlay last.
BattlePassPopup* BattlePassScreensSetup::BuildPopup(const BattlePassScreensConfig& config) {
    UiBuilder root = ScreenStyle::ScreenCanvas("BattlePassPopup", POPUP_SORTING_ORDER);
    root.Add<engine::CanvasGroup>();
    auto* popup = root.Add<BattlePassPopup>();
    popup->openEvent = config.battlePassPopupEvent;
    popup->onCloseEvent = config.battlePassPopupClosedEvent;
    popup->claimPassRewardEvent = config.claimPassRewardEvent;
    popup->tiersCollection = config.tiersCollection;
    popup->startTutorialEvent = config.startTutorialEvent;
    popup->tutorialId = config.tutorialId;
    popup->tiersGroupItemTemplate = TIER_ROW_PREFAB;
    root.Panel("Dim", nullptr, ScreenStyle::POPUP_DIM_COLOR).Stretch();
    // The panel keeps clear of the banner at the bottom; upright, it keeps a margin on both sides
    // and shows more tiers.
    UiBuilder safe = root.Child("SafeArea").Stretch();
    safe.Add<SafeArea>();
    UiBuilder panel = safe.Panel("Panel", UiSprites::Find("Panel"), ScreenStyle::PANEL_COLOR).Size(720.0f, 540.0f);
    OrientationLayout::On(root.object())->Portrait(panel.rect(), [](UiBuilder& node) { node.Size(680.0f, 900.0f); });
    // The title keeps clear of the close button in the corner.
    ScreenStyle::Caption(panel, "Title", "Battle pass", 48.0f, 480.0f, 64.0f);
    panel.Find("Title").At(TextAnchor::UpperCenter, 0.0f, -16.0f);
    // The white tint keeps the sprite's own colours. In the narrower upright panel of 680 the
    // centred title ends at 580 and this button starts at 608.
    UIButton* close = ScreenStyle::Button(panel, "CloseButton", "", Color::white(), 60.0f, 60.0f, BUTTON_FONT_SIZE);
    close->gameObject()->GetComponent<engine::Image>()->SetSprite(UiSprites::Find("Close"));
    UiBuilder(close->rectTransform()).At(TextAnchor::UpperRight, -12.0f, -12.0f);
    popup->closeButton = close;
    // Cancel input acts as a press of the close button, so both ways of closing run the same code.
    engine::PressOnCancel::Attach(root.object(), close);

    UiBuilder scroll = panel.ScrollView("Tiers", 0.0f, UiSprites::Find("Panel"), ScreenStyle::LIST_COLOR);
    scroll.At(TextAnchor::LowerCenter, 0.0f, 20.0f).Size(680.0f, 430.0f);
    // Goes with the panel's upright size and has to change with it. Both orientations leave 90
    // above the list for the title, which needs 80: 540 - 430 - 20 and 900 - 790 - 20.
    OrientationLayout::On(root.object())->Portrait(scroll.rect(), [](UiBuilder& node) { node.Size(656.0f, 790.0f); });
    popup->scrollRect = scroll.Get<engine::ScrollRect>();
    popup->autoScrollList = scroll.Add<AutoScrollList>();
    UiBuilder content = scroll.Content();
    popup->tiersGroupContainer = content.rect();

    // The bar along the rows (from the top) and the cover over the locked tiers (from the bottom);
    // both sit in the content outside its layout.
    UiBuilder bar = content.Panel("ProgressBar", UiSprites::Find("Button"), BAR_FILL_COLOR).Anchors({0.0f, 1.0f}, {0.0f, 1.0f}).Pivot({0.0f, 1.0f}).Position(56.0f, 0.0f).Size(8.0f, 0.0f);
    // Inside the layout the bar would be placed like a row and add to the content's height, the
    // very height it is measured by.
    bar.Add<engine::LayoutElement>()->SetIgnoreLayout(true);
    auto* progressBar = content.Add<BattlePassProgressBar>();
    progressBar->progressBar = bar.rect();
    progressBar->verticalGroupRect = content.rect();
    popup->battlePassProgressBar = progressBar;
    // Stretched between the left and right edges, so a width of 0 means the content's full width.
    // With anchors and pivot at the bottom, a new height moves only the top edge, just as the bar,
    // pinned at the top, grows downwards.
    UiBuilder cover = content.Panel("LockedTiers", nullptr, {0.0f, 0.0f, 0.0f, 0.5f}).Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f}).Position(0.0f, 0.0f).Size(0.0f, 0.0f);
    cover.Add<engine::LayoutElement>()->SetIgnoreLayout(true);
    auto* locked = cover.Add<LockedTiersRect>();
    locked->rectTransform = cover.rect();
    // The same rect the bar is measured by, which makes the two shares add up: in a content 1000
    // high, a progress of 0.4 gives a bar of 400 and a cover of 600.
    locked->referenceRectTransform = content.rect();
    // Pinned to the cover's top edge, so the text travels with the boundary as the cover shrinks.
    // That is what makes it usable as the cover's CenterObject.
    locked->progressText = cover.Label("Progress", "0%").At(TextAnchor::UpperCenter, 0.0f, 0.0f).Size(200.0f, 40.0f).FontSize(30.0f).Align(TextAnchor::MiddleCenter).Bold().Tint(Color::white()).RaycastTarget(false).Get<engine::Text>();
    popup->lockedTiersRect = locked;

    // The tutorial's overlay: it dims all but the first reward and lets the pointer through.
    UiBuilder fade = root.Child("TutorialFade").Stretch();
    auto* mask = fade.Add<engine::CutoutMask>();
    mask->SetColor({0.0f, 0.0f, 0.0f, 0.65f});
    mask->SetRaycastTarget(false);
    popup->tutorialFadeImage = mask;
    // Inactive from the start, so an ordinary showing isn't dimmed; it is switched on only while
    // the tutorial highlights the reward.
    fade.object()->SetActive(false);
    return popup;
}

// Without a config nothing is added, the tutorial included. Each call builds a new screen and a
// new popup, so it belongs in a one-time setup, after Register.
void BattlePassScreensSetup::AddToPersistentScene() {
    const BattlePassScreensConfig* config = Config();
    if (!config) return;
    BuildProgressScreen(*config);
    BuildPopup(*config);
    // The popup starts its tutorial on its first showing, which is usually after a level.
    TutorialSetup::AddToPersistentScene();
}

} // namespace game
