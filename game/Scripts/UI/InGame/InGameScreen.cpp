/*
 * Pushes the round timer and kill count into their texts while subscribed, and fills the remaining
 * texts once. SubscribeToStateEvents and UnsubscribeFromStateEvents bracket the time in which the
 * two variables' signals reach the screen. OnStartedShowing reads the boss's score and the round
 * number a single time, so a later change of either does not show. A missing text is skipped, and
 * a missing boss score or round variable shows as 0.
 */
#include "game/Scripts/UI/InGame/InGameScreen.h"

#include "game/Components/GameLoop/TimerVariable.h"
#include "game/Components/Helpers/TextHelper.h"
#include "game/Scripts/Configs/Locations/IGetLocationConfig.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Boss/BossConfig.h"
#include "game/Scripts/UI/InGame/BoostersView.h"

#include "engine/core/Application.h"
#include "engine/signals/Variable.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void InGameScreen::Construct(engine::Optional<IGetLocationConfig> locations) { _locations = locations.Get(); }

void InGameScreen::SubscribeToStateEvents() {
    BaseScreen::SubscribeToStateEvents();
    // Subscribing twice would overwrite the stored tokens, and the first callbacks could then no
    // longer be removed.
    if (_ownSubscribed) return;
    _ownSubscribed = true;
    engine::Ref<InGameScreen> self(this);
    if (timerVariable) _timerToken = timerVariable->OnValueChanged.Subscribe([self](const float& seconds) {
        if (InGameScreen* screen = self.Get()) screen->OnTimerChanged(seconds);
    });
    if (killCountVariable) _killToken = killCountVariable->OnValueChanged.Subscribe([self](const int& kills) {
        if (InGameScreen* screen = self.Get()) screen->OnKillCountChanged(kills);
    });
}

void InGameScreen::UnsubscribeFromStateEvents() {
    BaseScreen::UnsubscribeFromStateEvents();
    if (!_ownSubscribed) return;
    _ownSubscribed = false;
    // A token is valid for the variable that issued it, so these pointers must not be changed
    // while the screen is subscribed.
    if (timerVariable) timerVariable->OnValueChanged.Unsubscribe(_timerToken);
    if (killCountVariable) killCountVariable->OnValueChanged.Unsubscribe(_killToken);
}

void InGameScreen::OnStartedShowing() {
    BaseScreen::OnStartedShowing();
    // The base's part runs at every showing. Everything below, the frame rate included, runs once
    // per screen object.
    if (_wasShown) return;
    _wasShown = true;
    engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    // Written directly so that the text does not stay empty until the first kill is signalled.
    OnKillCountChanged(0);
    const LocationConfig* location = _locations ? _locations->GetCurrentLocation() : nullptr;
    const int bossScore = location && location->bossConfig ? location->bossConfig->nutritionScore : 0;
    if (engine::Text* boss = bossScoreText.Get()) boss->SetText(std::to_string(bossScore));
    if (engine::Text* round = roundCounterText.Get()) {
        round->SetText("Round: " + std::to_string(roundCounterVariable ? roundCounterVariable->Value() : 0));
    }
    if (BoostersView* boosters = boostersView.Get()) boosters->Initialize();
}

void InGameScreen::OnTimerChanged(float seconds) {
    if (engine::Text* text = timerText.Get()) text->SetText(TextHelper::FormatTime(seconds));
}

void InGameScreen::OnKillCountChanged(int kills) {
    if (engine::Text* text = killCountText.Get()) text->SetText("x" + std::to_string(kills));
}

} // namespace game
