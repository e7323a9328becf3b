#pragma once

namespace game {

class BattlePassPopup;
class BattlePassProgressScreen;
class BattlePassScreensConfig;

// The battle pass's screens, built in code from "UI/Screens/BattlePassScreens".
class BattlePassScreensSetup {
public:
    static constexpr int SCREEN_SORTING_ORDER = 10;
    static constexpr int POPUP_SORTING_ORDER = 30;
    static constexpr const char* TIER_ROW_PREFAB = "UI/BattlePass/TiersGroupItem";
    static constexpr const char* REWARD_ITEM_PREFAB = "UI/BattlePass/SingleTierRewardItem";

    // Registers the configuration types and the popup's templates.
    static void Register();
    // The configuration, or null (logged) when it is missing.
    static const BattlePassScreensConfig* Config();
    // The screens that outlive a level: the progress screen and the popup.
    static void AddToPersistentScene();

    // Call inside a construction scope, as scene builds do.
    static BattlePassProgressScreen* BuildProgressScreen(const BattlePassScreensConfig& config);
    static BattlePassPopup* BuildPopup(const BattlePassScreensConfig& config);
};

} // namespace game
