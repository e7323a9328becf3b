/*
 * A plain screen whose continue button enters the result state. The button's subscription is added
 * and removed along with the base's state events, and each showing re-arms the button for one
 * transition.
 */
#include "game/Scripts/UI/BattlePass/BattlePassProgressStandIn.h"

#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Scripts/UI/ScreenNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void BattlePassProgressStandIn::SubscribeToStateEvents() {
    BaseScreen::SubscribeToStateEvents();
    // A repeated call must not subscribe again: the new token would replace the old one, and the
    // first subscription could no longer be removed.
    if (_ownSubscribed) return;
    _ownSubscribed = true;
    engine::Ref<BattlePassProgressStandIn> self(this);
    if (engine::Button* button = continueButton.Get()) _continueToken = button->Clicked.Subscribe([self] {
        if (BattlePassProgressStandIn* screen = self.Get()) screen->Continue();
    });
}

void BattlePassProgressStandIn::UnsubscribeFromStateEvents() {
    BaseScreen::UnsubscribeFromStateEvents();
    if (!_ownSubscribed) return;
    _ownSubscribed = false;
    if (engine::Button* button = continueButton.Get()) button->Clicked.Unsubscribe(_continueToken);
}

void BattlePassProgressStandIn::OnStartedShowing() {
    BaseScreen::OnStartedShowing();
    _continued = false;
}

void BattlePassProgressStandIn::OnShown() {
    BaseScreen::OnShown();
    if (engine::Button* button = continueButton.Get()) ScreenNavigation::PreferSelection(button->gameObject());
}

void BattlePassProgressStandIn::Continue() {
    if (_continued || !_state) return;
    // Set before Enter, so a press arriving during the transition is ignored. A press without a
    // state returns above and doesn't use up the showing's transition.
    _continued = true;
    if (resultState) resultState->Enter();
}

} // namespace game
