/*
 * Builds the in-game booster column and leaderboard in code, along with the prefabs their rows are
 * made from. Register has to run first: it makes the settings type loadable and ties the prefab
 * names to the builder functions. AddTo then places the two containers and hands each view the
 * prefab names, its container and the values from the settings. The views create their rows from
 * those names later.
 */
#include "game/Scripts/UI/InGame/InGameHud.h"

#include "game/Components/UI/ScreenTheme.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Modules/UIModule/Scripts/Components/OrientationLayout.h"
#include "game/Modules/UIModule/Scripts/Components/UIButton.h"
#include "game/Scripts/Core/Gameplay/Boosters/SnakeBoosterConfig.h"
#include "game/Scripts/UI/InGame/BoosterItem.h"
#include "game/Scripts/UI/InGame/BoostersView.h"
#include "game/Scripts/UI/InGame/InGameScreen.h"
#include "game/Scripts/UI/InGame/LeaderBoard.h"
#include "game/Scripts/UI/InGame/LeaderBoardItem.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;

// Each item is 30 units taller than this to fit its title. That 30 appears again in the row height
// in AddTo, so the two must change together.
constexpr float BOOSTER_SIZE = 100.0f;
constexpr float BOOSTER_SPACING = 12.0f;
// The rows start under the screen's top row (kills, timer, boss), which is taller when upright.
constexpr float LANDSCAPE_TOP = 140.0f;
constexpr float PORTRAIT_TOP = 200.0f;
constexpr float ROW_HEIGHT = 40.0f;
// A trace of the arena shows through the booster buttons.
constexpr Color BOOSTER_COLOR = ScreenTheme::WithAlpha(ScreenTheme::SECONDARY_COLOR, 0.95f);
constexpr Color BOT_ROW_COLOR{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Color PLAYER_ROW_COLOR{0.20f, 0.60f, 0.30f, 0.75f};

// The cast to RectTransform holds because the object is created with that transform type.
UiBuilder Root(const std::string& name, engine::Transform* parent) {
    return UiBuilder(static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->transform()));
}

// Starts empty and ignores raycasts, so a label over a button does not take its clicks. It returns
// the text component, not a builder, so callers find the node by name to position it.
engine::Text* Label(const UiBuilder& parent, const std::string& name, float size, TextAnchor align) {
    return parent.Label(name, "").FontSize(size).Align(align).Tint(Color::white()).RaycastTarget(false).Get<engine::Text>();
}

// The 100 by 130 root holds the square face at the top and the 28-unit title at the bottom. Only
// the face carries the button, so the title is not clickable.
engine::GameObject* BuildBoosterItem(engine::Transform* parent) {
    UiBuilder root = Root("BoosterItem", parent);
    root.Width(BOOSTER_SIZE).Height(BOOSTER_SIZE + 30.0f);
    UiBuilder face = root.Panel("Button", UiSprites::Find("Button"), BOOSTER_COLOR).At(TextAnchor::UpperCenter, 0.0f, 0.0f).Size(BOOSTER_SIZE, BOOSTER_SIZE);
    auto* button = face.Add<UIButton>();
    button->IsDefaultAnimationInteract = false;
    button->SetTargetGraphic(face.Get<engine::Image>());
    // The arrows steer during the round: a click on a booster leaves them to the snake.
    engine::Selectable::Navigation noNavigation;
    noNavigation.mode = engine::Selectable::Navigation::Mode::None;
    button->SetNavigation(noNavigation);
    auto* item = root.Add<BoosterItem>();
    item->button = button;
    // No sprite yet; BoosterItem::Initialize sets it when the config names an icon.
    item->icon = face.Icon("Icon", nullptr).At(TextAnchor::MiddleCenter, 0.0f, 10.0f).Size(56.0f, 56.0f).RaycastTarget(false).Get<engine::Image>();
    item->timeLeftText = Label(face, "Time", 22.0f, TextAnchor::MiddleCenter);
    face.Find("Time").At(TextAnchor::LowerCenter, 0.0f, 2.0f).Size(BOOSTER_SIZE, 28.0f);
    item->titleText = Label(root, "Title", 22.0f, TextAnchor::MiddleCenter);
    root.Find("Title").At(TextAnchor::LowerCenter, 0.0f, 0.0f).Size(BOOSTER_SIZE + 20.0f, 28.0f);
    return root.object();
}

// Bot and player rows share this layout and differ only in name and background colour. The root's
// object is returned with the item's text, rect and crown fields already filled.
engine::GameObject* BuildRow(engine::Transform* parent, const std::string& name, const Color& color) {
    UiBuilder root = Root(name, parent);
    root.Width(320.0f).Height(ROW_HEIGHT);
    root.Panel("Background", UiSprites::Find("Panel"), color).Stretch().RaycastTarget(false);
    auto* item = root.Add<LeaderBoardItem>();
    item->rect = root.rect();
    item->playerRankText = Label(root, "Rank", 24.0f, TextAnchor::MiddleLeft);
    root.Find("Rank").At(TextAnchor::MiddleLeft, 8.0f, 0.0f).Size(60.0f, ROW_HEIGHT);
    item->playerNameText = Label(root, "Name", 24.0f, TextAnchor::MiddleLeft);
    // A long name is cut and ends in dots rather than wrapping out of its row.
    item->playerNameText->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
    item->playerNameText->SetFit(engine::Text::FitMode::Ellipsis);
    // The name fills the row between the rank and the score, whose width changes with the rank.
    root.Find("Name").Stretch({70.0f, 92.0f, 0.0f, 0.0f});
    item->playerScoreText = Label(root, "Score", 24.0f, TextAnchor::MiddleRight);
    // The score takes 80 units, set in by 8, so 88 in all; the name leaves 92 free on that side,
    // which keeps 4 units between them. Widening the score means raising that 92 as well.
    root.Find("Score").At(TextAnchor::MiddleRight, -8.0f, 0.0f).Size(80.0f, ROW_HEIGHT);
    // Offset by its own width of 28, so the crown stands outside the row's left edge and does not
    // cover the rank.
    item->crown = root.Icon("Crown", UiSprites::Find("Crown"), Color::white()).At(TextAnchor::MiddleLeft, -28.0f, 0.0f).Size(28.0f, 28.0f).object();
    return root.object();
}

// Prefab registration takes a function of the parent alone, so each colour needs its own small
// wrapper.
engine::GameObject* BuildBotRow(engine::Transform* parent) { return BuildRow(parent, "BotRow", BOT_ROW_COLOR); }
engine::GameObject* BuildPlayerRow(engine::Transform* parent) { return BuildRow(parent, "PlayerRow", PLAYER_ROW_COLOR); }

} // namespace

void InGameHudSettings::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("boosterRequestEvent", boosterRequestEvent);
    reader.Read("autoHideTime", autoHideTime);
    reader.Read("reorderInterval", reorderInterval);
    reader.Read("refreshLocalPlayerInterval", refreshLocalPlayerInterval);
    reader.Read("maxItems", maxItems);
    reader.Read("itemWidthRange", itemWidthRange);
    // The leaderboard's height is maxItems times the row pitch, so zero or a negative count would
    // give it no usable area.
    if (maxItems < 1) reader.Fail("maxItems", "must be at least 1");
}

void InGameHud::Register() {
    engine::AssetRegistry::RegisterType<InGameHudSettings>("InGameHudSettings");
    engine::Prefab::Register(BOOSTER_ITEM_PREFAB, &BuildBoosterItem);
    engine::Prefab::Register(BOT_ROW_PREFAB, &BuildBotRow);
    engine::Prefab::Register(PLAYER_ROW_PREFAB, &BuildPlayerRow);
}

// Without a parent nothing is built. Without a screen both containers are still built, but they
// keep their landscape places and the booster view is not stored anywhere for the screen.
void InGameHud::AddTo(engine::RectTransform* parent, InGameScreen* screen) {
    if (!parent) return;
    const std::string path(InGameHudSettings::DEFAULT_PATH);
    // Stands in when the asset does not exist or fails to load. It lives only during this call, so
    // the views get copies of its values and must not keep a pointer to the settings.
    const InGameHudSettings defaults;
    const InGameHudSettings* settings = engine::AssetRegistry::Exists(path) ? engine::AssetRegistry::Load<InGameHudSettings>(path) : nullptr;
    if (!settings) settings = &defaults;
    UiBuilder root(parent);

    // The screen's root is its safe area: the rows keep clear of the banner.
    OrientationLayout* orientation = screen ? OrientationLayout::On(screen->gameObject()) : nullptr;
    // Room for three items and the two gaps between them: 3 * 130 + 2 * 12 = 414 units. A longer
    // collection needs a larger figure here.
    const float rowHeight = 3.0f * (BOOSTER_SIZE + 30.0f) + 2.0f * BOOSTER_SPACING;
    // Offsets are measured from the anchored corner with y pointing up, so a negative value moves
    // the column down from the top.
    UiBuilder row = root.Child("Boosters").At(TextAnchor::UpperLeft, 24.0f, -LANDSCAPE_TOP).Size(BOOSTER_SIZE + 20.0f, rowHeight).VerticalLayout(BOOSTER_SPACING);
    // Only the position is replaced for portrait; the size and the layout stay as set above.
    if (orientation) orientation->Portrait(row.rect(), [](UiBuilder& node) { node.At(TextAnchor::UpperLeft, 24.0f, -PORTRAIT_TOP); });
    auto* boosters = row.Add<BoostersView>();
    boosters->boosterItemTemplate = BOOSTER_ITEM_PREFAB;
    // The row is its own container, so its vertical layout stacks the items that BoostersView
    // instantiates.
    boosters->boosterItemsContainer = row.rect();
    boosters->boosterRequestEvent = settings->boosterRequestEvent;
    boosters->autoHideTime = settings->autoHideTime;
    if (screen) screen->boostersView = boosters;

    // Each row counts 40 units plus a gap of 6, so five rows give a height of 230. The gap in this
    // sum has to match the layout spacing passed after it.
    UiBuilder board = root.Child("LeaderBoard").At(TextAnchor::UpperRight, -24.0f, -LANDSCAPE_TOP).Size(320.0f, settings->maxItems * (ROW_HEIGHT + 6.0f)).VerticalLayout(6.0f, {}, TextAnchor::UpperRight);
    if (orientation) orientation->Portrait(board.rect(), [](UiBuilder& node) { node.At(TextAnchor::UpperRight, -24.0f, -PORTRAIT_TOP); });
    auto* leaderBoard = board.Add<LeaderBoard>();
    // Two prefab names let the leaderboard build the local player's row with a different
    // background from the bots' rows.
    leaderBoard->botItemTemplate = BOT_ROW_PREFAB;
    leaderBoard->localPlayerItemTemplate = PLAYER_ROW_PREFAB;
    leaderBoard->leaderBoardItemContainer = board.rect();
    leaderBoard->reorderInterval = settings->reorderInterval;
    leaderBoard->refreshLocalPlayerInterval = settings->refreshLocalPlayerInterval;
    leaderBoard->maxItems = settings->maxItems;
    leaderBoard->itemWidthRange = settings->itemWidthRange;
}

} // namespace game
