#pragma once

#include "game/Components/BattlePass/IPassComponent.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/Signal.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class IPassComponent;
class PassTrackConfig;
class TierRewardsConfig;

// One reward of one track in one tier of the battle-pass popup. Its look follows the set and the
// pass: claimed (dimmed), claimable (also on a track not owned: the click then buys the track),
// locked, or not reached yet. A click on a reached, unclaimed reward asks for the claim.
class SingleTierRewardItem : public engine::Component {
public:
    ENGINE_INJECT_CONSTRUCT(engine::Component)

    static constexpr float CLAIMED_ALPHA = 0.7f;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Text> rewardTitleText;
    engine::Ref<engine::Image> rewardIcon;
    std::vector<engine::Ref<engine::GameObject>> canBeClaimedEffects;
    engine::Ref<engine::GameObject> claimedButtonState;
    engine::Ref<engine::GameObject> canBeClaimedState;
    engine::Ref<engine::GameObject> lockedState;
    engine::Ref<engine::GameObject> notEnoughProgressState;
    engine::Ref<engine::GameObject> tutorialHighlight;
    // Shown instead of the claim state on a track that is not owned: a click there buys the track,
    // so the item says so and names the price.
    engine::Ref<engine::GameObject> buyTrackState;
    engine::Ref<engine::Text> buyTrackPriceText;

    // A reached, unclaimed reward was clicked.
    engine::Signal<> OnClaimButtonClicked;

    // Shows the set (title, icon, state) and follows its button and its claimed flag.
    void Initialize(TierRewardsConfig* set, int tierIndex, PassTrackConfig* track);
    void UpdateState();
    // The button's handler: ignored when claimed or not reached.
    void OnClick();
    void ChangeHighlightState(bool on);

    TierRewardsConfig* set() const { return _set; }

protected:
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    // "Unlock <price>" with the track product's store price ("Unlock pass" without one).
    std::string BuyTrackText() const;
    void Construct(engine::Optional<IPassComponent> passComponent);
    void Unsubscribe();
    void PointRewardEffects();

    IPassComponent* _passComponent = nullptr;
    TierRewardsConfig* _set = nullptr;
    PassTrackConfig* _passTrack = nullptr;
    int _tierIndex = 0;
    engine::SubscriptionToken _buttonToken = 0;
    engine::SubscriptionToken _setToken = 0;
};

} // namespace game
