#pragma once

#include "game/Modules/UIModule/Scripts/Roulette/IRouletteListener.h"
#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"
#include "game/Scripts/Systems/CurrencySystem/CurrencyData.h"

#include "engine/async/Routine.h"
#include "engine/core/Object.h"

#include <functional>

namespace engine {
class Text;
}

namespace game {

class AppearAllItemsAnim;
class AssetState;
class Currency;
class IntPayloadState;
class RouletteManager;

// The sample win screen, bound to a payload state whose payload is the level's reward: it shows
// "+ <reward>" and credits it once the items have popped in and the spawn delay (unscaled) has
// passed. The roulette then multiplies: a result of n credits n × 100 more and moves on to the
// next level 3 s later; declining moves on at once.
class WinScreen : public BaseScreen, public IRouletteListener {
public:
    ENGINE_INJECT_CONSTRUCT(BaseScreen)

    static constexpr int BOOST_COINS = 100;
    static constexpr float NEXT_LEVEL_DELAY = 3.0f;

    using BaseScreen::OnStateEnter;
    // The payload state's enter: shows the screen with the reward and credits it.
    void OnStateEnter(int payload);
    void OnGetResult(int boost) override;
    void OnDecline() override;

protected:
    void SubscribeToStateEvents() override;
    void UnsubscribeFromStateEvents() override;
    // The base's; takes the appear animation and becomes the roulette's client.
    void InitScreen() override;
    void OnInited() override;
    // The base's, then starts the roulette.
    void OnShown() override;

private:
    friend struct WinScreenTestAccess;

    void Construct(engine::Optional<LevelController> levelController);
    engine::Routine CreditReward(int payload);
    engine::Routine CreditBoost(int coins);

    float _currencyFxSpawnDelay = 0.0f;
    Currency* _currency = nullptr;
    ParticleFXData _currencyFx;
    engine::Ref<engine::Text> _levelRewardText;
    engine::Ref<RouletteManager> _rouletteManager;
    AssetState* _menuState = nullptr;
    // Made by Construct from the level controller; replaceable.
    std::function<void()> _nextLeleDelegate;

    engine::Ref<AppearAllItemsAnim> _appearAnim;
    IntPayloadState* _payloadState = nullptr;
    engine::SubscriptionToken _payloadToken = 0;
};

} // namespace game
