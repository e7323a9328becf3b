#pragma once

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
class RectTransform;
class Text;
class Tween;
class UiParticleSystem;
} // namespace engine

namespace game {

class AssetState;
class BattlePassPopupEvent;
class Currency;
class IPassComponent;
class SnakeRoundRewards;

// The battle-pass state's screen after a level: it adds the level's pass points, shows how many,
// and animates the tier the player was working on (the chest fills, particles fly, the bar and its
// percentage rise). When that tier completes, the battle-pass popup opens; then, after a pause in
// real time, the screen enters the result state. Points crossing several tiers animate only the
// tier that was in progress.
class BattlePassProgressScreen : public BaseScreen {
public:
    ENGINE_INJECT_CONSTRUCT(BaseScreen)

    Currency* battlePassProgressCurrency = nullptr;
    SnakeRoundRewards* snakeRoundRewards = nullptr;
    AssetState* resultState = nullptr;
    BattlePassPopupEvent* battlePassPopupEvent = nullptr;
    // Progress bar.
    engine::Ref<engine::RectTransform> progressBarFillRect;
    engine::Ref<engine::Text> progressBarPercentageText;
    engine::Ref<engine::Text> progressBarLevelText;
    // Chest.
    engine::Ref<engine::Image> chestFillImage;
    engine::Ref<engine::UiParticleSystem> chestParticles;
    // Reward.
    engine::Ref<engine::Text> rewardAmountText;
    // Animation (seconds; the first three in game time).
    float rewardingAnimationDelay = 0.5f;
    float chestAnimationDuration = 1.0f;
    float chestParticlesReachBarDelay = 0.3f;
    float changeStateDelay = 1.0f;

    // Sets the bar to a progress: the fill's width and "{0:F0}%".
    void SetProgressBar(float progress);

    int initialTierIndex() const { return _initialTierIndex; }
    // Whether the last showing found this level's pass points.
    bool hasReward() const { return _reward.has_value(); }

protected:
    // After the base's: the points added and the animation started (see the class comment).
    void OnStartedShowing() override;
    // The animation and the hand-over of a showing end with it.
    void OnStartedHiding() override;
    void OnDestroy() override;

private:
    void Construct(engine::Optional<IPassComponent> passComponent);
    void FindReward();
    engine::Routine RewardingAnimation();
    void OnChestFilled();
    engine::Routine EnterResultLater();
    void StopShowing();

    IPassComponent* _passComponent = nullptr;
    std::optional<int> _reward;
    int _maxProgressBarRectSize = 0;
    int _initialTierIndex = 0;
    std::shared_ptr<engine::Tween> _chestTween;
    engine::RoutineHandle _animation;
    engine::RoutineHandle _handOver;
};

} // namespace game
