/*
 * Shows a level's reward, credits it, and lets a roulette add more before the next level loads.
 * Entering the payload state shows the screen and starts the credit routine; the roulette is
 * activated only once the screen is fully shown. It answers through the listener methods: a result
 * is credited and followed by a wait, a decline goes straight to the stored next-level action.
 */
#include "game/Modules/UIModule/Scripts/Screens/WinScreen.h"

#include "game/Modules/LevelModule/LevelController.h"
#include "game/Modules/UIModule/Scripts/Components/AppearAllItemsAnim.h"
#include "game/Modules/UIModule/Scripts/Roulette/RouletteManager.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Scripts/Services/StateMachine/States/PlayloadedState.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace game {

void WinScreen::Construct(engine::Optional<LevelController> levelController) {
    LevelController* controller = levelController.Get();
    if (!controller) return;
    _nextLeleDelegate = [this, controller] {
        controller->LoadNextLevel(true, [this] {
            if (_menuState) _menuState->Enter();
        });
    };
}

void WinScreen::SubscribeToStateEvents() {
    BaseScreen::SubscribeToStateEvents();
    // A repeated call must not subscribe again: it would overwrite the token needed to unsubscribe
    // the first handler.
    if (_payloadState) return;
    // The base follows only the exit of a payload state, so its enter is subscribed here. Another
    // kind of state fails the cast and keeps just the base's subscriptions.
    if (auto* state = dynamic_cast<IntPayloadState*>(_exitableState)) {
        _payloadState = state;
        _payloadToken = state->OnEnter.Subscribe([this](int payload) { OnStateEnter(payload); });
    }
}

void WinScreen::UnsubscribeFromStateEvents() {
    BaseScreen::UnsubscribeFromStateEvents();
    if (_payloadState && _payloadToken) _payloadState->OnEnter.Unsubscribe(_payloadToken);
    _payloadState = nullptr;
    _payloadToken = 0;
}

void WinScreen::InitScreen() {
    BaseScreen::InitScreen();
    _appearAnim = gameObject()->GetComponent<AppearAllItemsAnim>();
    if (RouletteManager* roulette = _rouletteManager.Get()) roulette->SetListener(this);
}

void WinScreen::OnInited() {
    if (RouletteManager* roulette = _rouletteManager.Get()) roulette->SetListener(this);
}

void WinScreen::OnStateEnter(int payload) {
    _state = true;
    OnStartedShowing();
    Show();
    if (engine::Text* text = _levelRewardText.Get()) text->SetText("+ " + std::to_string(payload));
    // Started on entry and not in OnShown, so the waits count from the state's enter: a 0.75 s
    // animation and a 0.5 s spawn delay credit the reward after about 1.25 s.
    StartRoutine(CreditReward(payload));
}

engine::Routine WinScreen::CreditReward(int payload) {
    const int milliseconds = _appearAnim ? static_cast<int>(_appearAnim->GetAnimationTime() * 1000.0f) : 0;
    if (milliseconds > 0) co_await engine::WaitForSecondsRealtime{static_cast<float>(milliseconds) / 1000.0f};
    // A negative delay counts as zero, and zero skips the wait altogether.
    const float delay = std::max(0.0f, _currencyFxSpawnDelay);
    if (delay > 0.0f) co_await engine::WaitForSecondsRealtime{delay};
    if (!_currency) co_return;
    _currency->CurrencyFX = _currencyFx._fxId;
    _currency->AddToValue(payload, _currencyFx._positionData);
    _currency->SendCurrencyEvent(payload, "");
}

void WinScreen::OnShown() {
    BaseScreen::OnShown();
    if (RouletteManager* roulette = _rouletteManager.Get()) roulette->Activate();
}

void WinScreen::OnGetResult(int boost) {
    // Turned off before the credit, so the controls under the canvas group take no second choice
    // during the wait for the next level.
    SetInteraction(false);
    StartRoutine(CreditBoost(boost * BOOST_COINS));
}

engine::Routine WinScreen::CreditBoost(int coins) {
    if (_currency) {
        _currency->CurrencyFX = _currencyFx._fxId;
        // The bonus starts from the reward text, or from no transform when there is no text, and
        // keeps the target of the level reward's effect.
        engine::Transform* from = _levelRewardText ? _levelRewardText->transform() : nullptr;
        _currency->AddToValue(coins, PositionData(from, _currencyFx._positionData.toTransform.Get()));
        _currency->SendCurrencyEvent(coins, "");
    }
    // Outside the currency check, so the screen moves on even when there is nothing to credit to.
    co_await engine::WaitForSecondsRealtime{NEXT_LEVEL_DELAY};
    if (_nextLeleDelegate) _nextLeleDelegate();
}

void WinScreen::OnDecline() {
    if (_nextLeleDelegate) _nextLeleDelegate();
}

} // namespace game
