/*
 * Builds the game's screens in code, with their numbers, texts and asset references taken from one
 * GameScreensConfig. Register makes the config type and the prefabs known by name, so it has to
 * run before a scene is set up. The three AddTo methods then load the config and build the screens
 * of the lobby, the game scene and the persistent scene, or build nothing when the config is
 * missing. A Build method makes a canvas, adds the screen's component, copies the config's
 * references into it, then creates the widgets and stores them in the component's fields.
 */
#include "game/Scripts/UI/GameScreensSetup.h"

#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/IapShopTemplates.h"
#include "game/Components/UI/Scripts/CurrencyItem.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Modules/Tutorial/TutorialSetup.h"
#include "game/Modules/Tutorial/TutorialTarget.h"
#include "game/Modules/UIModule/Scripts/Components/UIButton.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Modules/Roulette/Scripts/RouletteSetup.h"
#include "game/Modules/UIModule/Scripts/Roulette/RouletteManager.h"
#include "game/Scripts/UI/BattlePass/BattlePassScreensSetup.h"
#include "game/Scripts/UI/BonusTime/BonusTimePopup.h"
#include "game/Scripts/UI/GameScreensConfig.h"
#include "game/Scripts/UI/InGame/JoystickScreen.h"
#include "game/Scripts/UI/InGame/TutorialObject.h"
#include "game/CustomInputSystem/VirtualDevices/FloatingStickForwarder.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/Scripts/UI/ScreenStyle.h"
#include "game/Modules/UIModule/Scripts/Components/OrientationLayout.h"
#include "game/Modules/UIModule/Scripts/Components/SafeArea.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/InGame/BindTimerText.h"
#include "game/Scripts/UI/InGame/InGameHud.h"
#include "game/Scripts/UI/InGame/InGameScreen.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/Lobby/LobbyWidgetsSetup.h"
#include "game/WexoToolKit/UIElements/Consent/WebIndexingSettingsView.h"
#include "game/WexoToolKit/UIElements/Consent/WebIndexingSettingsViewTemplate.h"
#include "game/Scripts/UI/Lobby/ShopButton.h"
#include "game/Scripts/UI/Result/ResultScreen.h"
#include "game/Scripts/UI/Revive/ReviveScreen.h"
#include "game/Scripts/UI/Shop/ShopScreenConfig.h"
#include "game/Scripts/UI/Evolutions/ScrollItemSelector.h"
#include "game/Scripts/UI/Shop/ShopScreenSetup.h"
#include "game/Scripts/UI/RoadMap/RoadMapSetup.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/MonoInstaller.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressOnCancel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <functional>
#include <string>

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;

// The sprite library that BuildJoystickScreen loads for the stick's ring and knob.
constexpr const char* INPUT_SPRITES = "Resources/UI/InputSprites";

// Binds the location collection in the lobby, which has no level loop to bind it.
class LobbyScreensInstaller : public engine::MonoInstaller {
public:
    // Set by AddToLobby as soon as the component is added; when it stays null, no binding is made.
    LocationCollection* locations = nullptr;

    void InstallBindings(engine::DiContainer& container) override {
        // An existing binding wins, so a context that already provides IGetLocationConfig does not
        // get a second one.
        if (locations && !container.HasBinding<IGetLocationConfig>()) {
            container.Bind<IGetLocationConfig>().To<LocationCollection>().FromInstance(locations);
        }
    }
};

// The default order suits the ordinary screens. The joystick passes one less to lie beneath the
// in-game screen, and the bonus-time popup passes its own order.
UiBuilder ScreenCanvas(const std::string& name, int sortingOrder = GameScreensSetup::SCREEN_SORTING_ORDER) {
    return ScreenStyle::ScreenCanvas(name, sortingOrder);
}

// The screen's blocks keep inside the device's safe area and clear of the banner at the bottom.
UiBuilder SafeAreaOf(const UiBuilder& root) {
    // Dim panels are added to the root rather than to this child, so they still cover the margins
    // that the safe area leaves free.
    UiBuilder safe = root.Child("SafeArea").Stretch();
    safe.Add<SafeArea>();
    return safe;
}

// Registers the rectangle's placement in an upright window.
void Portrait(const UiBuilder& root, const UiBuilder& node, const std::function<void(UiBuilder&)>& place) {
    // The layout sits on the screen's root and is looked up again for each call, so one screen can
    // register several nodes. The callback needs to set just what differs from the placement the
    // node was built with.
    OrientationLayout::On(root.object())->Portrait(node.rect(), place);
}

// Serves both as the factory behind CURRENCY_ITEM_PREFAB and as a direct call for the lobby's
// wallet. The 56-wide icon starts at 0 and the 132-wide amount at 68, which leaves a gap of 12 and
// ends exactly at the item's width of 200. The icon has no sprite and the amount no text until the
// CurrencyItem is given a currency.
engine::GameObject* BuildCurrencyItem(engine::Transform* parent) {
    UiBuilder item = ScreenStyle::PrefabRoot("CurrencyItem", parent, 200.0f, 64.0f);
    UiBuilder icon = item.Icon("Icon", nullptr).At(TextAnchor::MiddleLeft, 0.0f, 0.0f).Size(56.0f, 56.0f);
    UiBuilder amount = item.Label("Amount", "").At(TextAnchor::MiddleLeft, 68.0f, 0.0f).Size(132.0f, 64.0f).FontSize(36.0f).Align(TextAnchor::MiddleLeft).Tint(Color::white());
    auto* component = item.Add<CurrencyItem>();
    component->icon = icon.Get<engine::Image>();
    component->amountText = amount.Get<engine::Text>();
    return item.object();
}

} // namespace

void GameScreensSetup::Register() {
    engine::AssetRegistry::RegisterType<GameScreensConfig>("GameScreensConfig");
    RouletteSetup::Register();
    BattlePassScreensSetup::Register();
    // Registered under a name because the result screen is handed this name as its template and
    // not a built object.
    engine::Prefab::Register(CURRENCY_ITEM_PREFAB, &BuildCurrencyItem);
    InGameHud::Register();
}

const GameScreensConfig* GameScreensSetup::Config() {
    // The existence check comes before the load, so a missing asset gives one clear error and a
    // null that the AddTo methods test for.
    if (!engine::AssetRegistry::Exists(CONFIG_PATH)) {
        engine::Log::Error("[GameScreensSetup] The asset '{0}' is missing; the scene has no screens", CONFIG_PATH);
        return nullptr;
    }
    return engine::AssetRegistry::Load<GameScreensConfig>(CONFIG_PATH);
}

// Creates the lobby in the order the pieces depend on each other: the safe area, the top row, the
// bottom row of buttons, the evolution carousel, then the pass button. The widgets and the
// tutorial are added later by AddToLobby, which needs the finished screen.
LobbyScreen* GameScreensSetup::BuildLobbyScreen(const GameScreensConfig& config) {
    UiBuilder root = ScreenCanvas("LobbyScreen");
    auto* screen = root.Add<LobbyScreen>();
    screen->_exitableState = config.mainMenuState;
    screen->_animDuration = config.lobbyFadeDuration;
    screen->roadmapPopupClosedEvent = config.roadmapPopupClosedEvent;
    screen->battlePassPopupClosedEvent = config.battlePassPopupClosedEvent;
    screen->battlePassPopupEvent = config.battlePassPopupEvent;
    screen->forceExitTutorialEvent = config.forceExitTutorialEvent;
    screen->bestScoreVariable = config.bestScoreVariable;
    screen->bestScore = config.bestScoreVariable;
    screen->roundCounter = config.roundCounter;
    screen->currentLocationIndex = config.currentLocationIndex;
    screen->unresettableRoundCounter = config.unresettableRoundCounter;

    // Every block keeps inside the device's safe area and clear of the banner at the bottom.
    UiBuilder safe = SafeAreaOf(root);
    OrientationLayout* orientation = OrientationLayout::On(root.object());
    // The lambda copies the layout pointer, so the blocks below register with the one
    // OrientationLayout on the root.
    auto portrait = [orientation](const UiBuilder& node, const std::function<void(UiBuilder&)>& place) { orientation->Portrait(node.rect(), place); };

    // The top row: the wallet on the left, the title in the middle, the pass on the right (the
    // settings button sits beside it); in portrait the title drops below the row.
    UiBuilder wallet = safe.Child("Wallet").At(TextAnchor::UpperLeft, 24.0f, -16.0f).Size(416.0f, 64.0f).HorizontalLayout(16.0f);
    // The wallet is 416 wide, which two items fill exactly: 200 + 16 + 200. A third currency would
    // need 632 and run past the wallet's rectangle towards the title.
    for (Currency* currency : config.lobbyCurrencies) {
        engine::GameObject* item = BuildCurrencyItem(wallet.rect());
        LobbyWidgetsSetup::AddCurrencyFeedback(*item->GetComponent<CurrencyItem>(), currency);
    }
    UiBuilder title(ScreenStyle::Caption(safe, "Title", "COILFRAY", 56.0f, 360.0f, 72.0f)->rectTransform());
    title.At(TextAnchor::UpperCenter, 0.0f, -16.0f);
    // The wallet and the pass button end 80 below the top (16 + 64), so a title placed at 88
    // clears them by 8.
    portrait(title, [](UiBuilder& node) { node.At(TextAnchor::UpperCenter, 0.0f, -88.0f).Size(500.0f, 60.0f); });
    RoadMapSetup::AddToLobbyScreen(*screen, safe.rect());
    WebIndexingSettingsView* fewerAds = WebIndexingSettingsViewTemplate::AddTo(safe.rect(), 24.0f, 12.0f);
    // The template hands back a view, so its transform is cast to the rectangle that the layout
    // moves. The cast holds because the view is a UI object.
    portrait(UiBuilder(static_cast<engine::RectTransform*>(fewerAds->transform())), [](UiBuilder& node) { node.At(TextAnchor::UpperCenter, 0.0f, -368.0f); });

    // PLAY between the two shops, right of the upgrades in landscape, across the bottom in portrait.
    UiBuilder buttons = safe.Child("Buttons").At(TextAnchor::LowerRight, -24.0f, 12.0f).Size(796.0f, 100.0f).HorizontalLayout(24.0f, {}, TextAnchor::MiddleCenter);
    // The portrait width is the exact sum of the portrait buttons below and their gaps: 190 + 24 +
    // 244 + 24 + 190 = 672. In landscape they take 200 + 24 + 300 + 24 + 200 = 748 of the 796.
    // Changing a button's width or the spacing means changing this number too.
    portrait(buttons, [](UiBuilder& node) { node.At(TextAnchor::LowerCenter, 0.0f, 8.0f).Size(672.0f, 80.0f); });
    // The row lays its buttons out in the order they are created, so skins, play and shop have to
    // be made in this sequence. Without a shop config the skins button stays in place but cannot
    // be pressed, which keeps the row's widths intact.
    UIButton* skins = ScreenStyle::Button(buttons, "SkinShopButton", "Skins", ScreenStyle::SECONDARY_COLOR, 200.0f, 90.0f);
    // The skins button opens the skin shop.
    if (const ShopScreenConfig* shop = ShopScreenSetup::Config()) ShopScreenSetup::HookShopButton(skins, *shop);
    else skins->SetInteractable(false);
    // The positive offsets push the badge out over the button's corner, where blocks kept inside a
    // corner use negative ones. As a child of the button it moves along when portrait resizes it.
    UiBuilder badge = UiBuilder(skins->rectTransform()).Icon("Badge", UiSprites::Find("Dot"), ScreenStyle::BADGE_COLOR).At(TextAnchor::UpperRight, 8.0f, 8.0f).Size(32.0f, 32.0f);
    auto* shopButton = skins->gameObject()->AddComponent<ShopButton>();
    shopButton->notifier = badge.object();
    shopButton->shopData = config.shopData;
    shopButton->currencies = config.shopCurrencies;
    // The string identifies the button as a tutorial target, so renaming it needs the same change
    // wherever the tutorial refers to it.
    TutorialTarget::Mark(skins->gameObject(), "Lobby/SkinShopButton");
    screen->playButton = ScreenStyle::Button(buttons, "PlayButton", "PLAY", ScreenStyle::PRIMARY_COLOR, 300.0f, 100.0f, 56.0f);
    screen->iapShopButton = ScreenStyle::Button(buttons, "IapShopButton", "Shop", ScreenStyle::SECONDARY_COLOR, 200.0f, 90.0f);
    portrait(UiBuilder(skins->rectTransform()), [](UiBuilder& node) { node.Width(190.0f).Height(76.0f); });
    portrait(UiBuilder(screen->playButton->rectTransform()), [](UiBuilder& node) { node.Width(244.0f).Height(80.0f); });
    portrait(UiBuilder(screen->iapShopButton->rectTransform()), [](UiBuilder& node) { node.Width(190.0f).Height(76.0f); });
    screen->scrollItemSelector = ShopScreenSetup::BuildEvolutionSelector(safe.rect());
    // The selector can be null, in which case the lobby goes without a carousel and there is
    // nothing to place in portrait.
    if (screen->scrollItemSelector) {
        portrait(UiBuilder(static_cast<engine::RectTransform*>(screen->scrollItemSelector->transform())),
                 [](UiBuilder& node) { node.At(TextAnchor::UpperRight, -24.0f, -696.0f).Size(332.0f, 206.0f); });
    }
    TutorialTarget::Mark(screen->playButton->gameObject(), "Lobby/PlayButton");
    TutorialTarget::Mark(screen->iapShopButton->gameObject(), "Lobby/IapShopButton");
    OpenIapShopOnClick(screen->iapShopButton.Get());
    UIButton* pass = ScreenStyle::Button(safe, "BattlePassButton", "Pass", ScreenStyle::SECONDARY_COLOR, 150.0f, 64.0f, 30.0f);
    UiBuilder(pass->rectTransform()).At(TextAnchor::UpperRight, -24.0f, -16.0f);
    screen->battlePassButton = pass;
    screen->battlePassButtonObject = pass->gameObject();
    TutorialTarget::Mark(pass->gameObject(), "Lobby/BattlePassButton");
    screen->battlePassButtonNotifier = UiBuilder(pass->rectTransform()).Icon("Badge", UiSprites::Find("Dot"), ScreenStyle::BADGE_COLOR).At(TextAnchor::UpperRight, 8.0f, 8.0f).Size(28.0f, 28.0f).object();
    return screen;
}

// Builds the touch stick as a canvas of its own, one step below the in-game screen, so the round's
// buttons lie above the area that catches touches. It follows the same level state as that screen.
JoystickScreen* GameScreensSetup::BuildJoystickScreen(const GameScreensConfig& config) {
    UiBuilder root = ScreenCanvas("JoystickScreen", SCREEN_SORTING_ORDER - 1);
    auto* screen = root.Add<JoystickScreen>();
    screen->_exitableState = config.levelState;
    screen->NeverSelectControls();
    // The whole safe area is the stick's area: its ring appears where the player touches.
    UiBuilder safe = SafeAreaOf(root);
    UiBuilder area = safe.Child("Stick").Stretch();
    // The image gives the area a graphic for the pointer to hit, and zero alpha keeps it
    // invisible. Without it, touches on the empty area would have nothing to land on.
    area.Add<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    auto* stick = area.Add<engine::FloatingOnScreenStick>();
    area.Add<FloatingStickForwarder>();
    auto* sprites = engine::AssetRegistry::Load<engine::SpriteLibrary>(INPUT_SPRITES);
    // A missing sprite library or sprite does not stop the build: the ring and knob are then made
    // with null sprites at the configured diameters.
    stick->BuildParts(sprites ? sprites->Get("StickRing") : nullptr, sprites ? sprites->Get("StickKnob") : nullptr, config.stickRingDiameter,
                      config.stickKnobDiameter);
    UiBuilder hint = safe.Child("Hint").At(TextAnchor::LowerCenter, 0.0f, 24.0f).Size(900.0f, 80.0f);
    Portrait(root, hint, [](UiBuilder& node) { node.Size(680.0f, 80.0f); });
    // The caption stretches to the hint's rectangle, so narrowing the hint from 900 to 680 in
    // portrait narrows the text too.
    ScreenStyle::Caption(hint, "Text", config.stickHintText, 40.0f)->rectTransform()->Stretch();
    // The component goes on the hint's holder rather than on the caption, so it acts on the holder
    // together with its text.
    hint.Add<TutorialObject>()->deactivationDelay = config.stickHintDeactivationDelay;
    return screen;
}

// Builds the round's display: the top row, the HUD and the closing countdown. The captions are
// created, sized, then found again by name to be placed, so the name given to Caption and the one
// given to Find must stay the same.
InGameScreen* GameScreensSetup::BuildInGameScreen(const GameScreensConfig& config) {
    UiBuilder root = ScreenCanvas("InGameScreen");
    auto* screen = root.Add<InGameScreen>();
    screen->_exitableState = config.levelState;
    // The arrows steer the snake during a round; the mouse and touch press the round's buttons.
    screen->NeverSelectControls();
    screen->timerVariable = config.timerVariable;
    screen->killCountVariable = config.killCountVariable;
    screen->roundCounterVariable = config.roundCounter;
    // The screen is a display: it lets the pointer through to the stick. In an upright window the
    // timer drops below the kills and the boss's score.
    UiBuilder safe = SafeAreaOf(root);
    UiBuilder top = safe.Child("Top").At(TextAnchor::UpperCenter, 0.0f, -16.0f).Size(1240.0f, 110.0f);
    Portrait(root, top, [](UiBuilder& node) { node.Size(680.0f, 170.0f); });
    screen->timerText = ScreenStyle::Caption(top, "Timer", "0:00", 56.0f);
    screen->timerText->rectTransform()->SetSizeDelta({300.0f, 70.0f});
    top.Find("Timer").At(TextAnchor::UpperCenter, 0.0f, 0.0f);
    // At 680 wide, the kills (260) and the boss (300) leave 120 between them, too little for the
    // 300-wide timer, so it moves down.
    Portrait(root, top.Find("Timer"), [](UiBuilder& node) { node.At(TextAnchor::UpperCenter, 0.0f, -60.0f); });
    screen->roundCounterText = ScreenStyle::Caption(top, "Round", "", 28.0f);
    screen->roundCounterText->rectTransform()->SetSizeDelta({300.0f, 40.0f});
    top.Find("Round").At(TextAnchor::LowerCenter, 0.0f, 0.0f);
    UiBuilder kills = top.Child("Kills").At(TextAnchor::UpperLeft, 0.0f, 0.0f).Size(260.0f, 60.0f);
    ScreenStyle::Caption(kills, "Caption", "Kills", 28.0f, TextAnchor::MiddleLeft)->rectTransform()->SetSizeDelta({110.0f, 60.0f});
    kills.Find("Caption").At(TextAnchor::MiddleLeft, 0.0f, 0.0f);
    screen->killCountText = ScreenStyle::Caption(kills, "Count", "x0", 40.0f, TextAnchor::MiddleLeft);
    screen->killCountText->rectTransform()->SetSizeDelta({140.0f, 60.0f});
    // The count starts where the 110-wide caption ends, and its 140 take the block to 250 of its
    // 260.
    kills.Find("Count").At(TextAnchor::MiddleLeft, 110.0f, 0.0f);
    UiBuilder boss = top.Child("Boss").At(TextAnchor::UpperRight, 0.0f, 0.0f).Size(300.0f, 60.0f);
    ScreenStyle::Caption(boss, "Caption", "Boss", 28.0f, TextAnchor::MiddleRight)->rectTransform()->SetSizeDelta({120.0f, 60.0f});
    // The block is laid out from its right edge: the score takes the last 150, and the caption
    // ends at 160, which leaves a gap of 10.
    boss.Find("Caption").At(TextAnchor::MiddleRight, -160.0f, 0.0f);
    screen->bossScoreText = ScreenStyle::Caption(boss, "Score", "0", 40.0f, TextAnchor::MiddleRight);
    screen->bossScoreText->rectTransform()->SetSizeDelta({150.0f, 60.0f});
    boss.Find("Score").At(TextAnchor::MiddleRight, 0.0f, 0.0f);

    // The HUD gets the screen as well as the safe area, and goes in before the countdown so that
    // the large digits are drawn over it.
    InGameHud::AddTo(safe.rect(), screen);

    // The countdown of the last seconds, in the middle.
    UiBuilder countdown = safe.Child("Countdown").Stretch();
    auto* bind = countdown.Add<BindTimerText>();
    // The same variable feeds the timer in the top row, so the two displays count the same time.
    bind->timerVariable = config.timerVariable;
    bind->bonusTimeProductConfig = config.bonusTimeProductConfig;
    bind->bonusTimeColor = config.bonusTimeColor;
    bind->defaultColor = config.defaultColor;
    bind->showThreshold = config.countdownShowThreshold;
    bind->timerText = ScreenStyle::Caption(countdown, "Text", "", 160.0f);
    bind->timerText->rectTransform()->SetSizeDelta({800.0f, 220.0f});
    Portrait(root, countdown.Find("Text"), [](UiBuilder& node) { node.Size(680.0f, 220.0f); });
    // The text starts in the default colour, the same one handed to the binder, so it has the
    // right look before the binder first changes it.
    bind->timerText->SetColor(config.defaultColor);
    return screen;
}

// Builds the panel offered after the snake is eaten. From the top of its 540, the title, killer
// line and timer end at 280; the revive button fills 304 to 404, and the two small buttons 430 to
// 500. A taller element in the upper half soon touches the revive button, because the buttons are
// placed from the bottom.
ReviveScreen* GameScreensSetup::BuildReviveScreen(const GameScreensConfig& config) {
    UiBuilder root = ScreenCanvas("ReviveScreen");
    auto* screen = root.Add<ReviveScreen>();
    screen->_exitableState = config.reviveState;
    // Besides the state it follows, the screen gets three more: the level, the battle pass and the
    // result.
    screen->gameState = config.levelState;
    screen->battlePassState = config.battlePassState;
    screen->resultState = config.resultState;
    screen->reviveTime = config.reviveTime;
    screen->killerByTextFormat = config.killerByTextFormat;
    screen->killerByTextColor = config.killerByTextColor;
    // Created before the panel so that it is drawn behind it.
    root.Panel("Dim", nullptr, ScreenStyle::DIM_COLOR).Stretch();
    UiBuilder panel = SafeAreaOf(root).Panel("Panel", UiSprites::Find("Panel"), ScreenStyle::PANEL_COLOR).Size(620.0f, 540.0f);
    ScreenStyle::Caption(panel, "Title", "You were eaten!", 48.0f)->rectTransform()->SetSizeDelta({560.0f, 70.0f});
    panel.Find("Title").At(TextAnchor::UpperCenter, 0.0f, -20.0f);
    screen->killerByText = ScreenStyle::Caption(panel, "KilledBy", "", 30.0f);
    screen->killerByText->rectTransform()->SetSizeDelta({560.0f, 44.0f});
    panel.Find("KilledBy").At(TextAnchor::UpperCenter, 0.0f, -96.0f);
    UiBuilder timer = panel.Icon("TimerIcon", UiSprites::Find("Dot"), ScreenStyle::SECONDARY_COLOR).At(TextAnchor::UpperCenter, 0.0f, -150.0f).Size(130.0f, 130.0f);
    auto* icon = timer.Get<engine::Image>();
    // The fill method has an effect only on an image of the Filled type, so both are set; the dot
    // can then be shown as a shrinking or growing sector.
    icon->SetType(engine::Image::Type::Filled);
    icon->SetFillMethod(engine::Image::FillMethod::Radial360);
    screen->timerIcon = icon;
    screen->timerText = ScreenStyle::Caption(timer, "Seconds", "", 64.0f);
    screen->timerText->rectTransform()->SetSizeDelta({130.0f, 130.0f});

    // The label is left empty because the button's text comes from the two faces added inside it.
    UIButton* revive = ScreenStyle::Button(panel, "ReviveButton", "", ScreenStyle::PRIMARY_COLOR, 420.0f, 100.0f);
    UiBuilder(revive->rectTransform()).At(TextAnchor::LowerCenter, 0.0f, 136.0f);
    UiBuilder reviveFaces(revive->rectTransform());
    // Both faces stretch over the whole button and are active when built, so their texts overlap
    // until the screen, which gets the two objects, shows just one.
    UiBuilder notSub = reviveFaces.Child("WatchAd").Stretch();
    ScreenStyle::Caption(notSub, "Label", "Revive (watch ad)", 34.0f)->rectTransform()->SetSizeDelta({420.0f, 100.0f});
    UiBuilder sub = reviveFaces.Child("Free").Stretch();
    ScreenStyle::Caption(sub, "Label", "Revive (free)", 34.0f)->rectTransform()->SetSizeDelta({420.0f, 100.0f});
    screen->reviveButton = revive;
    screen->reviveButtonNotSub = notSub.object();
    screen->reviveButtonSub = sub.object();
    UIButton* decline = ScreenStyle::Button(panel, "ContinueButton", "No thanks", ScreenStyle::MUTED_COLOR, 260.0f, 70.0f, 30.0f);
    // The two lower buttons are 260 wide with centres 150 to either side of the middle: they span
    // -280 to -20 and 20 to 280, which leaves 40 between them.
    UiBuilder(decline->rectTransform()).At(TextAnchor::LowerCenter, -150.0f, 40.0f);
    screen->continueButton = decline;
    // The cancel input presses the decline button, so backing out takes the same path as a click
    // on it.
    engine::PressOnCancel::Attach(screen->gameObject(), decline);
    // The subscribe button has a holder of its own, and the screen gets both, so the offer can be
    // switched as a whole.
    UiBuilder offer = panel.Child("Subscription").At(TextAnchor::LowerCenter, 150.0f, 40.0f).Size(260.0f, 70.0f);
    UIButton* subscribe = ScreenStyle::Button(offer, "SubscriptionButton", "Go premium", ScreenStyle::SECONDARY_COLOR, 260.0f, 70.0f, 30.0f);
    screen->subscriptionButton = subscribe;
    screen->subscriptionObject = offer.object();
    return screen;
}

// Builds a popup that is tied to an open and a close event, where the screens here are tied to an
// exitable state. It has its own sorting order for that reason: it can appear on top of a screen
// that is still showing.
BonusTimePopup* GameScreensSetup::BuildBonusTimePopup(const GameScreensConfig& config) {
    UiBuilder root = ScreenCanvas("BonusTimePopup", POPUP_SORTING_ORDER);
    auto* popup = root.Add<BonusTimePopup>();
    popup->openEvent = config.bonusTimePopupEvent;
    popup->onCloseEvent = config.bonusTimePopupClosedEvent;
    popup->bonusTimeProductConfig = config.bonusTimeProductConfig;
    root.Panel("Dim", nullptr, ScreenStyle::DIM_COLOR).Stretch();
    UiBuilder panel = SafeAreaOf(root).Panel("Panel", UiSprites::Find("Panel"), ScreenStyle::PANEL_COLOR).Size(620.0f, 460.0f);
    // The title leaves the close button its corner.
    ScreenStyle::Caption(panel, "Title", "Time is up!", 52.0f)->rectTransform()->SetSizeDelta({440.0f, 70.0f});
    // In the 620-wide panel the centred 440-wide title ends at 530. The close button, 64 wide and
    // 12 from the edge, starts at 544, so a title wider than 468 would run under it.
    panel.Find("Title").At(TextAnchor::UpperCenter, 0.0f, -30.0f);
    // The format itself, "{0}" included, is the caption's starting text; the popup receives no
    // other field with it, so the text must not be left blank here.
    popup->bonusTimeText = ScreenStyle::Caption(panel, "BonusTime", config.bonusTimeTextFormat, 34.0f);
    popup->bonusTimeText->rectTransform()->SetSizeDelta({560.0f, 90.0f});
    panel.Find("BonusTime").At(TextAnchor::UpperCenter, 0.0f, -120.0f);
    popup->priceText = ScreenStyle::Caption(panel, "Price", "", 30.0f);
    popup->priceText->rectTransform()->SetSizeDelta({560.0f, 44.0f});
    panel.Find("Price").At(TextAnchor::UpperCenter, 0.0f, -220.0f);
    UIButton* buy = ScreenStyle::Button(panel, "BuyButton", "Buy", ScreenStyle::PRIMARY_COLOR, 300.0f, 90.0f);
    UiBuilder(buy->rectTransform()).At(TextAnchor::LowerCenter, 0.0f, 40.0f);
    popup->buyButton = buy;
    // White leaves the sprite set on the next line in its own colours, and the empty label keeps
    // text off the cross.
    UIButton* close = ScreenStyle::Button(panel, "CloseButton", "", Color::white(), 64.0f, 64.0f);
    close->gameObject()->GetComponent<engine::Image>()->SetSprite(UiSprites::Find("Close"));
    UiBuilder(close->rectTransform()).At(TextAnchor::UpperRight, -12.0f, -12.0f);
    popup->closeButton = close;
    engine::PressOnCancel::Attach(root.object(), close);
    return popup;
}

// Builds the reward panel shown after a round. The reward row starts empty: the screen gets the
// row's rectangle and a template name, and the items are created from these later. The wheel is
// optional, and the remaining widgets are placed without regard to it.
ResultScreen* GameScreensSetup::BuildResultScreen(const GameScreensConfig& config) {
    UiBuilder root = ScreenCanvas("ResultScreen");
    auto* screen = root.Add<ResultScreen>();
    screen->_exitableState = config.resultState;
    screen->levelWinVariable = config.levelWinVariable;
    screen->snakeRoundRewards = config.snakeRoundRewards;
    screen->currenciesToIgnoreWhenTakingReward = config.currenciesToIgnoreWhenTakingReward;
    screen->_boostedRewardCurrency = config.boostedRewardCurrency;
    screen->currencyItemTemplate = CURRENCY_ITEM_PREFAB;
    root.Panel("Dim", nullptr, ScreenStyle::DIM_COLOR).Stretch();
    // The panel keeps clear of the banner at the bottom, with a margin on both sides when upright.
    UiBuilder panel = SafeAreaOf(root).Panel("Panel", UiSprites::Find("Panel"), ScreenStyle::PANEL_COLOR).Size(720.0f, 540.0f);
    OrientationLayout::On(root.object())->Portrait(panel.rect(), [](UiBuilder& node) { node.Size(680.0f, 540.0f); });
    ScreenStyle::Caption(panel, "Title", "Round rewards", 52.0f)->rectTransform()->SetSizeDelta({640.0f, 72.0f});
    panel.Find("Title").At(TextAnchor::UpperCenter, 0.0f, -20.0f);
    // Three rewards fill the row exactly: 3 x 200 + 2 x 20 = 640. More of them need a wider row or
    // smaller items.
    UiBuilder items = panel.Child("Rewards").At(TextAnchor::UpperCenter, 0.0f, -100.0f).Size(640.0f, 80.0f).HorizontalLayout(20.0f, {}, TextAnchor::MiddleCenter);
    screen->currencyItemsContainer = items.rect();
    screen->_boostedRewardText = ScreenStyle::Caption(panel, "BoostedReward", "+0", 36.0f);
    screen->_boostedRewardText->rectTransform()->SetSizeDelta({300.0f, 48.0f});
    panel.Find("BoostedReward").At(TextAnchor::UpperCenter, 0.0f, -184.0f);
    if (RouletteManager* wheel = RouletteSetup::BuildSimpleRoulette(panel.rect())) {
        // The space for the wheel lies between the boosted reward, which ends at 232, and the
        // continue button, which starts at 456 (540 - 20 - 64). Placed at 238, the wheel can be up
        // to 218 high.
        UiBuilder(static_cast<engine::RectTransform*>(wheel->transform())).At(TextAnchor::UpperCenter, 0.0f, -238.0f);
        screen->rouletteManager = wheel;
    }
    UIButton* next = ScreenStyle::Button(panel, "ContinueButton", "No thanks", ScreenStyle::MUTED_COLOR, 260.0f, 64.0f, 32.0f);
    UiBuilder(next->rectTransform()).At(TextAnchor::LowerCenter, 0.0f, 20.0f);
    screen->continueButton = next;
    engine::PressOnCancel::Attach(screen->gameObject(), next);
    return screen;
}

// Sets up the lobby scene, and leaves it as it is when the config or the context is null. The
// lobby screen has to be complete before the widgets and the tutorial are added, since both work
// on it.
void GameScreensSetup::AddToLobby(engine::GameObject* sceneContext) {
    const GameScreensConfig* config = Config();
    if (!config || !sceneContext) return;
    // The installer goes on the context before the screens are built, and its locations are filled
    // in at once, so they are there when the bindings are installed.
    sceneContext->AddComponent<LobbyScreensInstaller>()->locations = config->locations;
    LobbyScreen* lobby = BuildLobbyScreen(*config);
    LobbyWidgetsSetup::AddToLobbyScreen(*lobby);
    TutorialSetup::AddToLobby(sceneContext, lobby);
    RoadMapSetup::BuildRewardingPopup();
}

// Builds the four canvases of a round. Their stacking comes from the sorting orders and not from
// the order of these calls, and the result screen is not among them: AddToPersistentScene builds
// it.
void GameScreensSetup::AddToGameScene(engine::GameObject* sceneContext) {
    const GameScreensConfig* config = Config();
    if (!config || !sceneContext) return;
    BuildJoystickScreen(*config);
    BuildInGameScreen(*config);
    BuildReviveScreen(*config);
    BuildBonusTimePopup(*config);
}

void GameScreensSetup::AddToPersistentScene(engine::GameObject* sceneContext) {
    const GameScreensConfig* config = Config();
    if (!config || !sceneContext) return;
    // An event system is created only when none is current, because two of them would compete for
    // the same input.
    if (!engine::EventSystem::current()) engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    BattlePassScreensSetup::AddToPersistentScene();
    // The result screen is built once here, outside the scene of the round whose rewards it shows,
    // so it does not depend on that scene staying loaded.
    BuildResultScreen(*config);
}

} // namespace game
