/*
 * Builds the tutorial layers from one LobbyTutorialConfig asset. AddToLobby and
 * AddToPersistentScene load it and hand it to BuildLobbyLayer or BuildBattlePassLayer, which make
 * a canvas, let BuildManager put the common parts under it and add a runner to the manager's
 * object. Both layers are wired to the same event objects from the config, so what separates them
 * at a start is whether their manager was given the start event. Register supplies the asset
 * registry with the type names of the tutorial data.
 */
#include "game/Modules/Tutorial/TutorialSetup.h"

#include "game/Components/UI/ScreenTheme.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Modules/Tutorial/Animations/MoToAnimation.h"
#include "game/Modules/Tutorial/Animations/PointerSpriteAnimations.h"
#include "game/Modules/Tutorial/HighlightMaskController.h"
#include "game/Modules/Tutorial/LobbyTutorialConfig.h"
#include "game/Modules/Tutorial/Pointer.h"
#include "game/Modules/Tutorial/Runners/BattlePassTutorialRunner.h"
#include "game/Modules/Tutorial/Runners/BuyEvolutionTutorialRunner.h"
#include "game/Modules/Tutorial/TutorialCollection.h"
#include "game/Modules/Tutorial/TutorialHighlight.h"
#include "game/Modules/Tutorial/TutorialManager.h"
#include "game/Modules/Tutorial/TutorialPopup.h"
#include "game/Modules/Tutorial/TutorialPopupEvent.h"
#include "game/Modules/UIModule/Scripts/Popups/ModalInput.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;

// Where the hand sprite's fingertip is, as a fraction of the sprite from its lower left.
constexpr engine::Vector2 FINGERTIP_PIVOT{0.44f, 0.9f};

// Gives null when the sprite library cannot be loaded, and the icon is then built with a null
// sprite.
std::shared_ptr<engine::Sprite> InputSprite(const char* name) {
    auto* sprites = engine::AssetRegistry::Load<engine::SpriteLibrary>(TutorialSetup::INPUT_SPRITES);
    return sprites ? sprites->Get(name) : nullptr;
}

// A full-screen dimming overlay whose hole the pointer passes through.
engine::CutoutMask* DimOverlay(UiBuilder& node, const Color& color) {
    node.Stretch();
    auto* mask = node.Add<engine::CutoutMask>();
    mask->SetColor(color);
    mask->SetRaycastTarget(true);
    mask->SetPointerPassesHole(true);
    return mask;
}

// Sliced drawing keeps the outline's border at its own thickness when the marker is resized from
// its first 100 by 100. It ignores raycasts so that it does not take a press meant for the control
// it frames.
engine::RectTransform* Marker(const UiBuilder& parent, const Color& color) {
    UiBuilder marker = parent.Icon("Marker", InputSprite("Outline"), color).Size(100.0f, 100.0f).RaycastTarget(false);
    if (auto* image = marker.Get<engine::Image>()) image->SetType(engine::Image::Type::Sliced);
    return marker.rect();
}

// Tests for the asset first, so that a missing one is logged and becomes null, which both Add
// functions turn into "no layer".
const LobbyTutorialConfig* LoadConfig() {
    if (!engine::AssetRegistry::Exists(TutorialSetup::LOBBY_CONFIG_PATH)) {
        engine::Log::Error("[TutorialSetup] The asset '{0}' is missing; the game has no tutorials", TutorialSetup::LOBBY_CONFIG_PATH);
        return nullptr;
    }
    return engine::AssetRegistry::Load<LobbyTutorialConfig>(TutorialSetup::LOBBY_CONFIG_PATH);
}

} // namespace

// The node is left inactive, so the overlay stays unseen until its object is activated.
// BuildLobbyLayer hands that object to the buy-evolution runner and to the lobby screen.
TutorialHighlight* TutorialSetup::BuildLobbyHighlight(const UiBuilder& root, const LobbyTutorialConfig& config) {
    UiBuilder node = root.Child("LobbyHighlight");
    engine::CutoutMask* mask = DimOverlay(node, config.dimColor);
    // It only shows the way: nothing in the lobby switches it off, so it must not hold the play
    // button or any other control behind it.
    mask->SetRaycastTarget(false);
    auto* highlight = node.Add<TutorialHighlight>();
    highlight->targetId = config.highlightTargetId;
    highlight->_mask = mask;
    highlight->_marker = Marker(node, config.markerColor);
    node.object()->SetActive(false);
    return highlight;
}

// The mask takes its hole from a child rect, and the controller gets the same rect, so moving or
// resizing that one rect changes the cut-out. Unlike the lobby's highlight, this overlay keeps its
// raycasts on: presses on the dimmed area are held, and those in the hole go through.
HighlightMaskController* TutorialSetup::BuildPointerHighlight(const UiBuilder& root, const LobbyTutorialConfig& config) {
    UiBuilder node = root.Child("PointerHighlight");
    engine::CutoutMask* mask = DimOverlay(node, config.dimColor);
    UiBuilder hole = node.Child("Hole").Size(config.highlightHoleSize, config.highlightHoleSize);
    mask->SetShape(hole.rect());
    // The marker starts at 100 by 100 and is resized here to the hole, so that the frame and the
    // cut-out begin with the same size.
    Marker(hole, config.markerColor)->SetSizeDelta({config.highlightHoleSize, config.highlightHoleSize});
    auto* controller = node.Add<HighlightMaskController>();
    controller->_bgImage = mask;
    controller->_highlightMask = hole.rect();
    controller->EnableDebug = config.highlightDebug;
    return controller;
}

// Panel and label both ignore raycasts, so the bubble does not block a control that it happens to
// cover.
TutorialPopup* TutorialSetup::BuildPopup(const UiBuilder& root, const LobbyTutorialConfig& config) {
    UiBuilder node = root.Panel("TutorialPopup", UiSprites::Find("Panel"), ScreenTheme::PANEL_COLOR).Size(520.0f, 120.0f).RaycastTarget(false);
    UiBuilder text = node.Label("Text", "").Stretch({18, 18, 12, 12}).FontSize(30.0f).Align(TextAnchor::MiddleCenter).Tint(Color::white()).RaycastTarget(false);
    // The bubble only talks: the keyboard stays on the control it points at.
    node.Add<ModalInput>()->isUp = [] { return false; };
    auto* popup = node.Add<TutorialPopup>();
    // TutorialPopupBase::Awake passes openEvent to Init and skips Init when it is null, so the
    // event has to be set before the component wakes.
    popup->openEvent = config.showPopup;
    popup->_onCloseEvent = config.closePopup;
    popup->Duration = config.popupTypingDuration;
    popup->_text = text.Get<engine::Text>();
    popup->_rectTransform = node.rect();
    return popup;
}

Pointer* TutorialSetup::BuildPointer(const UiBuilder& root, const LobbyTutorialConfig& config) {
    UiBuilder node = root.Icon("Pointer", UiSprites::Find("Hand"), Color::white()).Size(config.pointerSize, config.pointerSize).RaycastTarget(false);
    // The hand's fingertip, not its middle, lands on what it points at.
    node.Pivot(FINGERTIP_PIVOT);
    // The image is built with the same sprite as the released pose, so the hand starts out looking
    // released.
    auto* pointer = node.Add<Pointer>();
    pointer->_image = node.Get<engine::Image>();
    pointer->_pointerRelease = UiSprites::Find("Hand");
    pointer->_pointerHold = UiSprites::Find("HandPressed");
    return pointer;
}

// The popup's address is not kept, because the manager and the popup meet only through events:
// config.showPopup is both the manager's DefaultShowTutorialPopup and the popup's openEvent, and
// config.closePopup links them the same way. Giving one side a different event would cut that
// link.
TutorialManager* TutorialSetup::BuildManager(const UiBuilder& root, const LobbyTutorialConfig& config, bool listensToStart) {
    HighlightMaskController* pointerHighlight = BuildPointerHighlight(root, config);
    BuildPopup(root, config);
    Pointer* pointer = BuildPointer(root, config);
    auto* manager = root.Child("TutorialManager").object()->AddComponent<TutorialManager>();
    manager->collection = config.tutorials;
    manager->ExitStage = config.exitStage;
    // If both layers' managers held the start event, one start would be heard by both. The exit,
    // force-exit and ended events are given to the managers of both layers.
    manager->StartTutorial = listensToStart ? config.startTutorial : nullptr;
    manager->ForceExitTutorial = config.forceExitTutorial;
    manager->OnTutorialEndedEvent = config.tutorialEnded;
    manager->DefaultShowTutorialPopup = config.showPopup;
    manager->CloseTutorialPopup = config.closePopup;
    manager->pointer = pointer;
    manager->highlightMaskController = pointerHighlight;
    return manager;
}

// The strings are the type names written in the asset data, so they must match that data. When a
// class is renamed, its string has to stay unless the data changes too.
void TutorialSetup::Register() {
    using engine::AssetRegistry;
    AssetRegistry::RegisterType<TutorialCollection>("TutorialCollection");
    AssetRegistry::RegisterType<LobbyTutorialConfig>("LobbyTutorialConfig");
    AssetRegistry::RegisterType<TutorialPopupEvent>("TutorialPopupEvent");
    AssetRegistry::RegisterType<ClickAnimation>("ClickAnimation");
    AssetRegistry::RegisterType<HoldAnimation>("HoldAnimation");
    AssetRegistry::RegisterType<ReleaseAnimation>("ReleaseAnimation");
    AssetRegistry::RegisterType<Delay>("Delay");
    AssetRegistry::RegisterType<MoToAnimation>("MoToAnimation");
}

TutorialManager* TutorialSetup::BuildLobbyLayer(const LobbyTutorialConfig& config, LobbyScreen* lobby) {
    UiBuilder root = UiBuilder::MakeCanvas("TutorialLayer", ScreenTheme::REFERENCE_RESOLUTION, SORTING_ORDER);
    TutorialHighlight* lobbyHighlight = BuildLobbyHighlight(root, config);
    // The battle-pass tutorial belongs to the persistent layer, so the lobby's does not hear starts.
    TutorialManager* manager = BuildManager(root, config, false);
    engine::GameObject* managerObject = manager->gameObject();
    // The highlight is built before the manager exists, so its link to the manager is filled in
    // here.
    lobbyHighlight->_manager = manager;
    lobbyHighlight->_onlyWhileTutorialPlays = true;

    // The runner's settings come from the config, except tutorialFadeImage, which is the highlight
    // object built above. Its exitStageEvent is the same event object that the manager holds as
    // ExitStage.
    auto* buyEvolution = managerObject->AddComponent<BuyEvolutionTutorialRunner>();
    buyEvolution->evolutionProduct = config.evolutionProduct;
    buyEvolution->exitStageEvent = config.exitStage;
    buyEvolution->roundCounter = config.roundCounter;
    buyEvolution->locationIndex = config.locationIndex;
    buyEvolution->minRoundCounter = config.minRoundCounter;
    buyEvolution->minLocationIndex = config.minLocationIndex;
    buyEvolution->tutorialId = config.buyEvolutionTutorialId;
    buyEvolution->locationCollection = config.locationCollection;
    buyEvolution->overrideProgressValue = config.overrideProgressValue;
    buyEvolution->tutorialFadeImage = lobbyHighlight->gameObject();

    // Without a lobby screen the layer is still complete; only this link is left out.
    if (lobby) lobby->tutorialHighlight = lobbyHighlight->gameObject();
    return manager;
}

// Passes true to BuildManager, so this layer's manager is the one that hears the start event. It
// has no lobby highlight, only the common parts and its runner.
TutorialManager* TutorialSetup::BuildBattlePassLayer(const LobbyTutorialConfig& config) {
    UiBuilder root = UiBuilder::MakeCanvas("BattlePassTutorialLayer", ScreenTheme::REFERENCE_RESOLUTION, BATTLE_PASS_SORTING_ORDER);
    TutorialManager* manager = BuildManager(root, config, true);
    auto* battlePass = manager->gameObject()->AddComponent<BattlePassTutorialRunner>();
    battlePass->exitStageEvent = config.exitStage;
    battlePass->tutorialId = config.battlePassTutorialId;
    // The cast gives null both for an unset reward and for one that does not implement
    // ITutorialTierReward, so the error below covers both cases. The layer is built and returned
    // either way.
    battlePass->tierRewardsConfig = dynamic_cast<ITutorialTierReward*>(config.battlePassTierReward);
    if (!battlePass->tierRewardsConfig) engine::Log::Error("[TutorialSetup] No battle-pass tier reward; the battle-pass tutorial never ends by a claim");
    return manager;
}

// A null scene context returns before the config is loaded, so that case logs nothing. The context
// is not a parent for the layer, which gets a canvas of its own.
TutorialManager* TutorialSetup::AddToLobby(engine::GameObject* sceneContext, LobbyScreen* lobby) {
    if (!sceneContext) return nullptr;
    const LobbyTutorialConfig* config = LoadConfig();
    return config ? BuildLobbyLayer(*config, lobby) : nullptr;
}

// The builders take the config by reference, so the null check has to happen here, before the
// call.
TutorialManager* TutorialSetup::AddToPersistentScene() {
    const LobbyTutorialConfig* config = LoadConfig();
    return config ? BuildBattlePassLayer(*config) : nullptr;
}

} // namespace game
