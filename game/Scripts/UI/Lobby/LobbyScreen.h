#pragma once

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Scripts/Configs/Locations/IGetLocationConfig.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/GameEvent.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class IntVariable;
} // namespace engine

namespace game {

class IGetLocationConfig;
class BattlePassPopupEvent;
class IPassComponent;
class ScrollItemSelector;
class UpgradesGroup;
class LevelController;
class LocationConfig;
class LocationRewardsProgressionVariable;
class RoadMap;

// The screen of the main-menu state: the play button (the level behind the loading screen), the
// paid-product shop button (an interstitial at "lobby_popup"), the battle-pass button, and the
// completion of a location when the player comes back with a best result at the boss's score: the
// road map's rewarding popup opens by itself, and when it reports closed (roadmapPopupClosedEvent)
// the reached entries count as claimed and the player moves on to the next location. The upgrades
// group and the evolution selector are not hosted yet.
class LobbyScreen : public BaseScreen {
public:
    ENGINE_INJECT_CONSTRUCT(BaseScreen)

    static constexpr const char* TUTORIAL_EXIT_KEYWORD = "-1";
    // The round after which the lobby highlights its tutorial target.
    static constexpr int TUTORIAL_ROUND = 2;
    // The frame rate the game runs at while the screen shows.
    static constexpr int TARGET_FRAME_RATE = 60;

    engine::VoidEvent* roadmapPopupClosedEvent = nullptr;
    engine::VoidEvent* battlePassPopupClosedEvent = nullptr;
    BattlePassPopupEvent* battlePassPopupEvent = nullptr;
    engine::StringEvent* forceExitTutorialEvent = nullptr;
    // The best result of the current location (read) and the same value as cleared on completion.
    engine::IntVariable* bestScoreVariable = nullptr;
    engine::IntVariable* bestScore = nullptr;
    // The round within the current location (1 after a completion).
    engine::IntVariable* roundCounter = nullptr;
    engine::IntVariable* currentLocationIndex = nullptr;
    engine::IntVariable* unresettableRoundCounter = nullptr;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> iapShopButton;
    engine::Ref<engine::Button> battlePassButton;
    engine::Ref<engine::GameObject> battlePassButtonObject;
    engine::Ref<engine::GameObject> battlePassButtonNotifier;
    // The evolution carousel, rebuilt at every showing.
    engine::Ref<ScrollItemSelector> scrollItemSelector;
    // The upgrade rows, made afresh each time the screen starts showing.
    engine::Ref<UpgradesGroup> upgradesGroup;
    // Switched on (never off) at the tutorial round.
    engine::Ref<engine::GameObject> tutorialHighlight;
    // The current location's road map; optional.
    engine::Ref<game::RoadMap> roadMap;
    // Per location, the last claimed road-map entry.
    LocationRewardsProgressionVariable* locationProgress = nullptr;

    // The current location as the location service answers it now; null without the service.
    LocationConfig* CurrentLocation() const;

    // Raises the tutorial's exit keyword, then makes the screen non-interactable and loads the level
    // behind the loading screen. Logs and loads nothing without a level controller.
    void OnPlayButtonClicked();
    // Asks for an interstitial at "lobby_popup"; nothing else.
    void OnIapShopButtonClicked();
    // The battle-pass popup is not built yet: the lobby opens nothing and logs.
    void OnBattlePassButtonClicked();
    // Nothing while the road map has nothing to claim; otherwise the screen stops reacting and the
    // road map's open routine runs on the screen.
    void OpenRewardingPopup();
    // Interactable again; the reached entries count as claimed; completes the location when the
    // best result reached the boss's score, else rebuilds the road map.
    void OnRoadmapPopupClosed();
    // The battle-pass button's object and badge follow the battle pass; hidden without one.
    void UpdateBattlePassButton();
    // Switches the tutorial highlight on when the unresettable round counter is exactly 2.
    void TryPlayTutorial();

protected:
    // After the base's: the play button, the popup-closed events, the road map's claim button and the
    // shop and battle-pass buttons.
    void SubscribeToStateEvents() override;
    void UnsubscribeFromStateEvents() override;
    // After the base's: the road map, the changing-location routine, the tutorial and the
    // battle-pass button.
    void OnStartedShowing() override;
    void OnShown() override;

private:
    void Construct(engine::Optional<LevelController> levelController, engine::Optional<IGetLocationConfig> locations,
                   engine::Optional<IPassComponent> passComponent);
    engine::Routine TryPlayChangingLocationRoutine();
    int BossScore() const;
    // The best result reaches the current location's boss.
    bool BossReached() const;
    // The best result starts again at 0 in the next location, at round 1.
    void CompleteLocation();
    // How many entries of the current location the best result has reached.
    int ReachedRewards() const;
    void InitializeRoadMap();

    LevelController* _levelController = nullptr;
    IGetLocationConfig* _locations = nullptr;
    IPassComponent* _passComponent = nullptr;
    bool _ownSubscribed = false;
    // From opening the rewarding popup to its close.
    bool _rewardingPopupPending = false;
    engine::SubscriptionToken _playToken = 0;
    engine::SubscriptionToken _iapToken = 0;
    engine::SubscriptionToken _battlePassToken = 0;
    engine::SubscriptionToken _roadmapClosedToken = 0;
    engine::SubscriptionToken _roadMapClaimToken = 0;
    engine::SubscriptionToken _battlePassClosedToken = 0;
};

} // namespace game
