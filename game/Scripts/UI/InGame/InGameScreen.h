#pragma once

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Scripts/Configs/Locations/IGetLocationConfig.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"

#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"

namespace engine {
class IntVariable;
class Text;
} // namespace engine

namespace game {

class BoostersView;
class IGetLocationConfig;
class TimerVariable;

// The heads-up display of a running level: the round time, the player's kills, the boss's score
// to beat and the round number. The first showing of the screen fills the kill, boss and round
// texts and builds the boosters row; later showings (after a revive) leave them as they are.
class InGameScreen : public BaseScreen {
public:
    ENGINE_INJECT_CONSTRUCT(BaseScreen)

    // The frame rate the game runs at while the screen shows.
    static constexpr int TARGET_FRAME_RATE = 60;

    TimerVariable* timerVariable = nullptr;
    engine::IntVariable* killCountVariable = nullptr;
    engine::IntVariable* roundCounterVariable = nullptr;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> killCountText;
    engine::Ref<engine::Text> bossScoreText;
    engine::Ref<engine::Text> roundCounterText;
    engine::Ref<BoostersView> boostersView;

    bool wasShown() const { return _wasShown; }

protected:
    // After the base's: the timer (-> time text) and the kill count (-> kill text).
    void SubscribeToStateEvents() override;
    void UnsubscribeFromStateEvents() override;
    // After the base's, the first time only: "x0", the boss's score, "Round: <n>", the boosters row.
    void OnStartedShowing() override;

private:
    void Construct(engine::Optional<IGetLocationConfig> locations);
    void OnTimerChanged(float seconds);
    void OnKillCountChanged(int kills);

    IGetLocationConfig* _locations = nullptr;
    bool _wasShown = false;
    bool _ownSubscribed = false;
    engine::SubscriptionToken _timerToken = 0;
    engine::SubscriptionToken _killToken = 0;
};

} // namespace game
