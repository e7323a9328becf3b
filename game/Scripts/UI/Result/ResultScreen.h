#pragma once

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Modules/UIModule/Scripts/Roulette/IRouletteListener.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"

#include <string>
#include <vector>

namespace engine {
class BoolVariable;
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class BaseRoulette;
class Currency;
class LevelController;
class RouletteManager;
class SnakeRoundRewards;

// The last stop of every level, in the result state: it shows the round's currency rewards and
// pays each once (except the currencies on the ignore list, which other screens pay), then the
// continue button loads the lobby and asks for an interstitial at "level_complete" after a win or
// "level_fail" after a loss. It offers the reward wheel: while the arrow sweeps, the boosted text
// shows what the slot under it would add to the boosted currency; the wheel's result after its
// rewarded ad pays every paid reward (boost - 1) times more, locks the screen and goes on 1.5 s
// later (real time).
class ResultScreen : public BaseScreen, public IRouletteListener {
public:
    ENGINE_INJECT_CONSTRUCT(BaseScreen)

    static constexpr const char* REWARD_SOURCE = "result";
    static constexpr float BOOSTED_HAND_OVER_SECONDS = 1.5f;
    static constexpr int DEFAULT_INITIAL_REWARD = 50;
    static constexpr const char* ROULETTE_PLACEMENT = "result_roulette_reward";

    engine::BoolVariable* levelWinVariable = nullptr;
    // Made once per reward under the container; needs a CurrencyItem.
    std::string currencyItemTemplate;
    engine::Ref<engine::Transform> currencyItemsContainer;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<RouletteManager> rouletteManager;
    SnakeRoundRewards* snakeRoundRewards = nullptr;
    std::vector<Currency*> currenciesToIgnoreWhenTakingReward;

    // The wheel's result after its rewarded ad (boost >= 1); once per showing, never after OnDecline.
    void OnGetResult(int boost) override;
    // The continue button (or the end of a boosted payout): the lobby without the loading screen,
    // then the interstitial. Once per showing.
    void OnDecline() override;

    // The round amount of the boosted currency.
    int initialRewardAmount() const { return _initialRewardAmount; }
    // The reward items shown now.
    std::vector<engine::GameObject*> rewardItems() const;

protected:
    void SubscribeToStateEvents() override;
    void UnsubscribeFromStateEvents() override;
    // After the base's: the reward items (those of an earlier showing removed) and the payout.
    void OnStartedShowing() override;
    void OnShown() override;

private:
    friend class GameScreensSetup;
    friend struct ResultScreenTestAccess;

    engine::Ref<engine::Text> _boostedRewardText;
    Currency* _boostedRewardCurrency = nullptr;

    void Construct(engine::Optional<LevelController> levelController);
    bool IsIgnored(const Currency* currency) const;
    void ShowAndPayRewards();
    void FindInitialRewardAmount();
    engine::Routine DeclineLater();
    void StartRoulette();
    void StopFollowingRoulette();
    void OnRouletteValueChanged(int boost);

    LevelController* _levelController = nullptr;
    int _initialRewardAmount = DEFAULT_INITIAL_REWARD;
    bool _declined = false;
    bool _boosted = false;
    std::vector<engine::Ref<engine::GameObject>> _items;
    bool _ownSubscribed = false;
    engine::SubscriptionToken _continueToken = 0;
    engine::Ref<BaseRoulette> _followedRoulette;
    engine::SubscriptionToken _rouletteToken = 0;
};

} // namespace game
