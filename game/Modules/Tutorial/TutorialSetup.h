#pragma once

namespace engine {
class GameObject;
class UiBuilder;
} // namespace engine

namespace game {

class HighlightMaskController;
class LobbyScreen;
class LobbyTutorialConfig;
class Pointer;
class TutorialHighlight;
class TutorialManager;
class TutorialPopup;

// The tutorial module's registrations and the game's two tutorial layers (built in code from
// "UI/Tutorial/LobbyTutorials"), each a canvas with the pointer's highlight overlay, the text
// popup, the hand pointer and a manager: the lobby's (with the lobby's highlight) plays the
// buy-evolution tutorial its runner asks for; the persistent scene's, above the battle-pass
// popup, plays what the start event asks for (the popup starts the battle-pass tutorial, after a
// level as in the lobby) and carries the battle-pass runner.
class TutorialSetup {
public:
    static constexpr const char* LOBBY_CONFIG_PATH = "UI/Tutorial/LobbyTutorials";
    static constexpr const char* INPUT_SPRITES = "Resources/UI/InputSprites";
    // The lobby's layer: above the lobby's screens and popups.
    static constexpr int SORTING_ORDER = 25;
    // The battle-pass layer: above the battle-pass popup, into which its tutorial points.
    static constexpr int BATTLE_PASS_SORTING_ORDER = 35;

    // The asset types of the tutorials, their animations and events.
    static void Register();
    // The lobby's layer; the lobby screen's tutorial highlight is the layer's. Nothing (logged)
    // without the configuration.
    static TutorialManager* AddToLobby(engine::GameObject* sceneContext, LobbyScreen* lobby);
    // The layer alone (call inside a construction scope, as scene builds do).
    static TutorialManager* BuildLobbyLayer(const LobbyTutorialConfig& config, LobbyScreen* lobby);
    // The persistent scene's layer for the battle-pass tutorial; nothing (logged) without the
    // configuration.
    static TutorialManager* AddToPersistentScene();
    static TutorialManager* BuildBattlePassLayer(const LobbyTutorialConfig& config);

private:
    static TutorialHighlight* BuildLobbyHighlight(const engine::UiBuilder& root, const LobbyTutorialConfig& config);
    static HighlightMaskController* BuildPointerHighlight(const engine::UiBuilder& root, const LobbyTutorialConfig& config);
    static TutorialPopup* BuildPopup(const engine::UiBuilder& root, const LobbyTutorialConfig& config);
    static Pointer* BuildPointer(const engine::UiBuilder& root, const LobbyTutorialConfig& config);
    // The manager of a layer, with its pointer, pointer highlight and popup; it hears the start
    // event only when `listensToStart`.
    static TutorialManager* BuildManager(const engine::UiBuilder& root, const LobbyTutorialConfig& config, bool listensToStart);
};

} // namespace game
