/*
 * Runs one showing of the revive prompt, with _actionMade deciding which way out wins.
 * OnStartedShowing resets the flags and the countdown, OnShown lets Update start counting, and
 * from then on the buttons, the time-out and the ad callback compete: the first to set _actionMade
 * enters the next state, and the others find it set and do nothing. Opening the subscription offer
 * does not count as an action; it only halts the timer until OnSubscriptionClosed refills it.
 * Callbacks hold a Ref and look the screen up when they fire.
 */
#include "game/Scripts/UI/Revive/ReviveScreen.h"

#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Scripts/UI/ScreenNavigation.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/AnalyticsManager.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

// Clamping comes first so that the result stays within 0 to 255 and fits two hex digits: 0.2 gives
// 51 (33 in hex), and 1.2 is cut to 1 and gives 255 (FF).
int Channel(float value) { return engine::Mathf::RoundToInt(std::clamp(value, 0.0f, 1.0f) * 255.0f); }

} // namespace

// Both services are optional. Without the getter no killer is named, and without the pass
// component Decline treats the pass as not completed.
void ReviveScreen::Construct(engine::Optional<ILocalSnakeGetter> localSnakeGetter, engine::Optional<IPassComponent> passComponent) {
    _localSnakeGetter = localSnakeGetter.Get();
    _passComponent = passComponent.Get();
}

bool ReviveScreen::IsSubscribed() {
    const SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    return subscriptions && subscriptions->IsSubscriptionActive(SUBSCRIPTION_ID);
}

std::string ReviveScreen::ColoredName(const std::string& name, const engine::Color& color) {
    // For example, the name Bo with the colour (1, 0.2, 0) becomes <color=#FF3300>Bo</color>.
    // Alpha is ignored.
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", Channel(color.r), Channel(color.g), Channel(color.b), name);
}

void ReviveScreen::SubscribeToStateEvents() {
    BaseScreen::SubscribeToStateEvents();
    // A second subscription would overwrite the stored tokens, and the first handlers could then
    // no longer be removed.
    if (_ownSubscribed) return;
    _ownSubscribed = true;
    engine::Ref<ReviveScreen> self(this);
    // Turns a member function into a click handler that resolves the screen at click time and does
    // nothing when it is gone.
    auto on = [self](void (ReviveScreen::*handler)()) {
        return [self, handler] {
            if (ReviveScreen* screen = self.Get()) (screen->*handler)();
        };
    };
    if (engine::Button* button = reviveButton.Get()) _reviveToken = button->Clicked.Subscribe(on(&ReviveScreen::OnReviveClicked));
    if (engine::Button* button = continueButton.Get()) _continueToken = button->Clicked.Subscribe(on(&ReviveScreen::OnContinueClicked));
    if (engine::Button* button = subscriptionButton.Get()) _subscriptionToken = button->Clicked.Subscribe(on(&ReviveScreen::OnSubscriptionClicked));
}

void ReviveScreen::UnsubscribeFromStateEvents() {
    BaseScreen::UnsubscribeFromStateEvents();
    if (!_ownSubscribed) return;
    // Clearing the flag lets the next SubscribeToStateEvents hook the buttons up again.
    _ownSubscribed = false;
    if (engine::Button* button = reviveButton.Get()) button->Clicked.Unsubscribe(_reviveToken);
    if (engine::Button* button = continueButton.Get()) button->Clicked.Unsubscribe(_continueToken);
    if (engine::Button* button = subscriptionButton.Get()) button->Clicked.Unsubscribe(_subscriptionToken);
}

void ReviveScreen::OnStartedShowing() {
    BaseScreen::OnStartedShowing();
    _actionMade = false;
    // Holds the countdown in Update until OnShown, so the opening transition costs the player no
    // time.
    _showFinished = false;
    _isTimerActive = true;
    _timerLeft = reviveTime;
    RefreshButtonFaces();
    const SnakeController* player = _localSnakeGetter ? _localSnakeGetter->GetLocalSnake() : nullptr;
    // A forced death names the player's own snake as its killer: nobody to name then.
    const SnakeController* killer = player ? player->GetDeathData().killerSnake : nullptr;
    if (engine::Text* text = killerByText.Get()) {
        // Without a killer the line is emptied: it must not name the killer of an earlier death.
        const bool named = killer && killer != player;
        // The format is a field rather than a compile-time constant, hence fmt::runtime.
        text->SetText(named ? fmt::format(fmt::runtime(killerByTextFormat), ColoredName(killer->Nickname(), killerByTextColor)) : std::string());
    }
    // Subscribers revive without an ad, so the appearance of a reward button is reported for the
    // others only.
    if (!IsSubscribed()) {
        if (AnalyticsManager* analytics = WexoToolKit::Instance().analyticsManager()) analytics->SendRewardButtonAppear(REVIVE_PLACEMENT);
    }
}

void ReviveScreen::OnShown() {
    BaseScreen::OnShown();
    _showFinished = true;
    if (engine::Button* button = reviveButton.Get()) ScreenNavigation::PreferSelection(button->gameObject());
}

void ReviveScreen::Update() {
    if (_showFinished && _state) {
        // Reaching zero and declining fall in different frames: with 0.01 s left, a 0.02 s frame
        // takes the timer to -0.01, and the next Update calls Decline. Later frames call it again,
        // which _actionMade turns into a no-op.
        if (_timerLeft > 0.0f && _isTimerActive) _timerLeft -= engine::Time::deltaTime();
        else if (_timerLeft <= 0.0f) Decline();
    }
    // The timer can end slightly below zero, so the text is clamped to keep a negative number off
    // the screen.
    if (engine::Text* text = timerText.Get()) text->SetText(engine::NumberFormat::Format(std::max(0.0f, _timerLeft), "F0"));
    // The fill is the share of time left, 2.5 of 5 s giving 0.5; the check avoids dividing by a
    // zero reviveTime.
    if (engine::Image* icon = timerIcon.Get()) icon->SetFillAmount(reviveTime > 0.0f ? _timerLeft / reviveTime : 0.0f);
}

void ReviveScreen::RefreshButtonFaces() {
    const bool subscribed = IsSubscribed();
    if (engine::GameObject* face = reviveButtonNotSub.Get()) face->SetActive(!subscribed);
    if (engine::GameObject* face = reviveButtonSub.Get()) face->SetActive(subscribed);
    if (engine::GameObject* offer = subscriptionObject.Get()) offer->SetActive(!subscribed);
}

void ReviveScreen::OnReviveClicked() {
    if (_actionMade) return;
    if (IsSubscribed()) {
        ReviveNow();
        return;
    }
    AdManager* ads = WexoToolKit::Instance().adManager();
    // Without an ad manager the click changes nothing, and the other buttons stay usable.
    if (!ads) return;
    engine::Ref<ReviveScreen> self(this);
    ads->ShowRewardedAd(REVIVE_PLACEMENT, [self] {
        ReviveScreen* screen = self.Get();
        // _actionMade is tested again because the callback comes later than the click, and another
        // way out may have been taken in between.
        if (screen && !screen->_actionMade) screen->ReviveNow();
    }, [] {});
}

void ReviveScreen::ReviveNow() {
    _actionMade = true;
    if (gameState) gameState->Enter();
}

void ReviveScreen::OnContinueClicked() { Decline(); }

void ReviveScreen::Decline() {
    if (_actionMade) return;
    _actionMade = true;
    const bool passCompleted = _passComponent && _passComponent->IsBattlePassCompleted();
    // A completed pass skips the battle-pass state and goes straight to the result.
    if (AssetState* next = passCompleted ? resultState : battlePassState) next->Enter();
}

void ReviveScreen::OnSubscriptionClicked() {
    if (_actionMade) return;
    _isTimerActive = false;
    engine::Ref<ReviveScreen> self(this);
    auto closed = [self] {
        if (ReviveScreen* screen = self.Get()) screen->OnSubscriptionClosed();
    };
    SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    if (!subscriptions) {
        // With no manager nothing would ever report the offer closed, so it is closed here at
        // once; otherwise the countdown would stay paused.
        closed();
        return;
    }
    subscriptions->ShowSubscription(SUBSCRIPTION_ID, closed);
}

void ReviveScreen::OnSubscriptionClosed() {
    _timerLeft = reviveTime;
    _isTimerActive = true;
    // The subscription may have become active while the offer was open, so the free or ad face is
    // chosen again.
    RefreshButtonFaces();
}

} // namespace game
