#pragma once

namespace engine {
class GameObject;
}

namespace game {

class LobbyScreen;
class LobbyTutorialConfig;
class TutorialManager;

// The tutorial module's registrations and the lobby's tutorial layer (built in code from
// "UI/Tutorial/LobbyTutorials"): a canvas over the screens with the lobby's highlight, the
// pointer's highlight overlay, the text popup and the hand pointer, and the manager with the
// game's two runners.
class TutorialSetup {
public:
    static constexpr const char* LOBBY_CONFIG_PATH = "UI/Tutorial/LobbyTutorials";
    static constexpr const char* INPUT_SPRITES = "Resources/UI/InputSprites";
    // Above the screens and the popups: the battle-pass tutorial points into its popup.
    static constexpr int SORTING_ORDER = 25;

    // The asset types of the tutorials, their animations and events.
    static void Register();
    // The lobby's layer; the lobby screen's tutorial highlight is the layer's. Nothing (logged)
    // without the configuration.
    static TutorialManager* AddToLobby(engine::GameObject* sceneContext, LobbyScreen* lobby);
    // The layer alone (call inside a construction scope, as scene builds do).
    static TutorialManager* BuildLobbyLayer(const LobbyTutorialConfig& config, LobbyScreen* lobby);
};

} // namespace game
