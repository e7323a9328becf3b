#pragma once

namespace engine {
class RectTransform;
}

namespace game {

class LobbyScreen;
class RoadMap;
class RoadMapConfig;
class RoadmapRewardingPopup;

// The lobby's road map and its rewarding popup, built in code from "UI/RoadMap/RoadMapConfig".
class RoadMapSetup {
public:
    static constexpr const char* CONFIG_PATH = "UI/RoadMap/RoadMapConfig";
    static constexpr const char* CHEST_PREFAB = "UI/RoadMap/Chest";
    static constexpr const char* BOSS_PREFAB = "UI/RoadMap/Boss";
    static constexpr const char* DOT_PREFAB = "UI/RoadMap/Dot";
    static constexpr const char* POPUP_CHEST_PREFAB = "UI/RoadMap/PopupChest";
    static constexpr const char* CURRENCY_TOTAL_PREFAB = "UI/RoadMap/CurrencyTotal";
    static constexpr int POPUP_SORTING_ORDER = 20;

    // Registers the asset types and the templates.
    static void Register();
    // The configuration, or null (logged) when it is missing.
    static const RoadMapConfig* Config();

    // The road map under the lobby screen's root, wired to the screen. Null without a configuration.
    static RoadMap* AddToLobbyScreen(LobbyScreen& screen, engine::RectTransform* root);
    // The rewarding popup (a root object; build inside a construction scope). Null without a
    // configuration.
    static RoadmapRewardingPopup* BuildRewardingPopup();
};

} // namespace game
