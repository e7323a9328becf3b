#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace engine {
class RectTransform;
}

namespace game {

class BoosterRequestEvent;
class InGameScreen;

// The tuning of the in-game boosters row and leaderboard. Fields: "boosterRequestEvent" ({"$ref"}),
// "autoHideTime", "reorderInterval", "refreshLocalPlayerInterval", "maxItems", "itemWidthRange".
class InGameHudSettings : public engine::Asset {
public:
    static constexpr std::string_view DEFAULT_PATH = "UI/Screens/InGameHud";

    BoosterRequestEvent* boosterRequestEvent = nullptr;
    float autoHideTime = 10.0f;
    float reorderInterval = 1.0f;
    float refreshLocalPlayerInterval = 0.1f;
    int maxItems = 4;
    engine::Vector2 itemWidthRange{320.0f, 260.0f};

    void Deserialize(const engine::AssetReader& reader) override;
};

// The boosters row and the leaderboard of the in-game screen, and their row templates
// ("UI/InGame/BoosterItem", "UI/InGame/LeaderBoardBotItem", "UI/InGame/LeaderBoardPlayerItem").
class InGameHud {
public:
    static constexpr const char* BOOSTER_ITEM_PREFAB = "UI/InGame/BoosterItem";
    static constexpr const char* BOT_ROW_PREFAB = "UI/InGame/LeaderBoardBotItem";
    static constexpr const char* PLAYER_ROW_PREFAB = "UI/InGame/LeaderBoardPlayerItem";

    static void Register();
    // Adds the boosters row (given to the screen) and the leaderboard under `parent` (the screen's
    // safe area), tuned by the shipped settings (their defaults when the asset is missing); the
    // screen's orientation layout places them for upright windows.
    static void AddTo(engine::RectTransform* parent, InGameScreen* screen);
};

} // namespace game
