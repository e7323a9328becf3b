/*
 * Makes the revive screen's choice without showing one. Entering the revive state opens the
 * choice, and the first Revive or Continue, called by the delayed routine or from outside, closes
 * it and enters the next state; later calls return false.
 */
#include "game/Components/GameLoop/StandIns/ReviveScreenStandIn.h"

#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"

namespace game {

void ReviveScreenStandIn::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    container.CallConstruct(this, &ReviveScreenStandIn::Construct);
}

// The subscription is made at injection, when the battle pass is known. The pass is optional and
// stays null when none is bound.
void ReviveScreenStandIn::Construct(engine::Optional<IPassComponent> passComponent) {
    _passComponent = passComponent.Get();
    if (reviveState) _token = reviveState->OnEnter.Subscribe([this] { OnReviveStateEnter(); });
}

void ReviveScreenStandIn::OnDestroy() {
    if (reviveState && _token != 0) reviveState->OnEnter.Unsubscribe(_token);
    _token = 0;
}

void ReviveScreenStandIn::OnReviveStateEnter() {
    _isShowing = true;
    ++_timesShown;
    if (autoChoice != Choice::Wait) _decision = StartRoutine(DecideLater());
}

engine::Routine ReviveScreenStandIn::DecideLater() {
    co_await engine::WaitForSeconds{decisionDelay};
    if (autoChoice == Choice::Revive) Revive();
    else if (autoChoice == Choice::Continue) Continue();
}

bool ReviveScreenStandIn::Revive() {
    if (!_isShowing) return false;
    // Cleared before the state is entered, so a second choice made from that state's own handlers
    // is refused.
    _isShowing = false;
    if (gameState) gameState->Enter();
    return true;
}

bool ReviveScreenStandIn::Continue() {
    if (!_isShowing) return false;
    _isShowing = false;
    // Without a battle pass component the pass counts as incomplete, which leads to the
    // battle-pass state.
    const bool passCompleted = _passComponent && _passComponent->IsBattlePassCompleted();
    if (AssetState* next = passCompleted ? resultState : battlePassState) next->Enter();
    return true;
}

} // namespace game
