#pragma once

#include "game/Components/BattlePass/ClaimPassRewardEvent.h"
#include "game/Modules/Tutorial/Runners/BattlePassTutorialHooks.h"
#include "game/Modules/UIModule/Scripts/Popups/ParamsPopup.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopupEvent.h"

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class CutoutMask;
class GameObject;
class ScrollRect;
class Transform;
} // namespace engine

namespace game {

class AutoScrollList;
class BattlePassProgressBar;
class IPassComponent;
class ISubscriptionOfferReporter;
class LockedTiersRect;
class TiersCollection;
class TiersGroupItem;
class TierRewardsConfig;

// The whole battle pass: one row per tier with one reward per track, a bar along the rows and a
// cover over the tiers not reached. The rows exist only while it is shown. It opens on the reached
// boundary, or on the tier of a skin it is asked to focus. Claims leave it only as raises of the
// claim event. The first row's free reward is the tutorial's reward: its claim button is the
// tutorial target "BattlePass/TutorialReward". While that reward can be claimed and the tutorial
// was never finished ("battle_pass_tutorial" is 0), a showing scrolls the first row into view and
// then starts the tutorial, with the keyboard selection on that claim button; closing the popup
// abandons it (it plays again at the next showing).
// The flag is stored by the tutorial when the reward is claimed, or here when it was claimed
// before any tutorial.
class BattlePassPopup : public ParamsPopup<BattlePassPopupData, BattlePassPopupEvent>, public IBattlePassTutorialHighlight {
public:
    static constexpr const char* TUTORIAL_REWARD_TARGET = "BattlePass/TutorialReward";
    static constexpr const char* TUTORIAL_KEY = "battle_pass_tutorial";
    static constexpr const char* OFFER_PRODUCT = "battle_pass";
    static constexpr const char* OFFER_PLACEMENT = "battle_pass";

    // The opening event; the popup sets itself up with it when it wakes.
    BattlePassPopupEvent* openEvent = nullptr;
    engine::VoidEvent* onCloseEvent = nullptr;
    ClaimPassRewardEvent* claimPassRewardEvent = nullptr;
    TiersCollection* tiersCollection = nullptr;
    engine::Ref<engine::Transform> tiersGroupContainer;
    std::string tiersGroupItemTemplate;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<AutoScrollList> autoScrollList;
    // Locked tiers.
    engine::Ref<LockedTiersRect> lockedTiersRect;
    engine::Ref<BattlePassProgressBar> battlePassProgressBar;
    // Tutorial.
    engine::StringEvent* startTutorialEvent = nullptr;
    std::string tutorialId;
    engine::Ref<engine::CutoutMask> tutorialFadeImage;
    engine::Ref<engine::GameObject> tutorialHighlight;
    engine::Ref<engine::ScrollRect> scrollRect;

    // On: the overlay and highlight shown over the first reward, the list frozen; off: the reverse.
    void ChangeHighlightState(bool on) override;
    engine::Signal<>& TutorialClosed() override { return _tutorialClosed; }

    std::vector<TiersGroupItem*> rows() const;
    // The row the last sizing scrolled to (-1: the boundary).
    int focusedTier() const { return _focusedTier; }
    bool isOpen() const { return _isOpen; }

protected:
    void Awake() override;
    void InjectDependencies(engine::DiContainer& container) override;
    void SetParams(BattlePassPopupData data) override;
    void OnStartedShowing() override;
    void OnShown() override;
    void OnHidden() override;

private:
    void Construct(engine::Optional<IPassComponent> passComponent, engine::Optional<ISubscriptionOfferReporter> offerReporter);
    void BuildRows();
    void DestroyRows();
    void MarkTutorialReward();
    // The first row's free reward's claim button, or null.
    engine::Button* TutorialClaimButton() const;
    // On: the keyboard selection goes to the tutorial's reward and the popup's modal layer prefers
    // it for the rest of the showing (a claimed reward takes no more presses, so a selection taken
    // away comes back there rather than to a buy button); off: nothing in particular again.
    void KeepKeyboardOnTutorialReward(bool on);
    void OnClaimRequested(const ClaimPassRewardData& data);
    void TryStartTutorial();
    // The first free reward: the one the tutorial asks the player to claim.
    TierRewardsConfig* TutorialReward() const;
    bool WantsTutorial() const;
    engine::Routine SizeAndFocus();
    int FocusTier() const;

    IPassComponent* _passComponent = nullptr;
    ISubscriptionOfferReporter* _offerReporter = nullptr;
    engine::DiContainer* _container = nullptr;
    BattlePassPopupData _data;
    std::vector<engine::Ref<TiersGroupItem>> _tiersGroupItems;
    int _focusedTier = -1;
    bool _isOpen = false;
    bool _tutorialShowing = false;
    engine::Signal<> _tutorialClosed;
    engine::SubscriptionToken _closeToken = 0;
};

} // namespace game
