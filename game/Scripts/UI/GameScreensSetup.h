#pragma once

namespace engine {
class GameObject;
}

namespace game {

class BonusTimePopup;
class GameScreensConfig;
class InGameScreen;
class JoystickScreen;
class LobbyScreen;
class ResultScreen;
class ReviveScreen;

// The game's screens, built in code from the configuration "UI/Screens/GameScreens".
class GameScreensSetup {
public:
    static constexpr const char* CONFIG_PATH = "UI/Screens/GameScreens";
    static constexpr const char* CURRENCY_ITEM_PREFAB = "UI/Screens/ResultCurrencyItem";
    static constexpr int SCREEN_SORTING_ORDER = 10;
    static constexpr int POPUP_SORTING_ORDER = 20;

    // Registers the configuration type and the reward item template.
    static void Register();
    // The configuration, or null (logged) when it is missing.
    static const GameScreensConfig* Config();

    // The lobby scene's screen and the location binding it needs. Nothing without a configuration.
    static void AddToLobby(engine::GameObject* sceneContext);
    // The level scene's in-game screen with its countdown, the revive screen and the bonus-time popup.
    static void AddToGameScene(engine::GameObject* sceneContext);
    // The screens that outlive a level: the event system, the battle-pass screens and the result screen.
    static void AddToPersistentScene(engine::GameObject* sceneContext);

    // The single screens (their objects are roots; call inside a construction scope so that their
    // fields are set before they wake, as scene builds do).
    static LobbyScreen* BuildLobbyScreen(const GameScreensConfig& config);
    static InGameScreen* BuildInGameScreen(const GameScreensConfig& config);
    // The level's stick screen, drawn under the other screens so their buttons stay on top.
    static JoystickScreen* BuildJoystickScreen(const GameScreensConfig& config);
    static ReviveScreen* BuildReviveScreen(const GameScreensConfig& config);
    static BonusTimePopup* BuildBonusTimePopup(const GameScreensConfig& config);
    static ResultScreen* BuildResultScreen(const GameScreensConfig& config);
};

} // namespace game
