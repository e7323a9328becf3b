#pragma once

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/Signal.h"

namespace game {

class AssetState;
class IPassComponent;

// Takes the revive screen's place until it is built: when the revive state is entered it makes
// the screen's one choice, by itself after `decisionDelay` seconds or when told. Revive enters the
// game state (free: no rewarded ad yet); Continue enters the result state when the battle pass is
// complete, else the battle-pass state. One action per showing.
class ReviveScreenStandIn : public engine::Component {
public:
    // Injection: the base's, then Construct with its dependencies resolved.
    void InjectDependencies(engine::DiContainer& container) override;

    enum class Choice { Wait, Revive, Continue };

    AssetState* reviveState = nullptr;
    AssetState* gameState = nullptr;
    AssetState* resultState = nullptr;
    AssetState* battlePassState = nullptr;
    // What it chooses by itself; Wait leaves the choice to Revive() or Continue().
    Choice autoChoice = Choice::Revive;
    float decisionDelay = 1.5f;

    void Construct(engine::Optional<IPassComponent> passComponent);

    // The player revives; false (nothing done) when the screen is not showing.
    bool Revive();
    // The player goes on to the level's end; false when the screen is not showing.
    bool Continue();
    bool IsShowing() const { return _isShowing; }
    // How many times the revive state was entered.
    int TimesShown() const { return _timesShown; }

protected:
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnReviveStateEnter();
    engine::Routine DecideLater();

    IPassComponent* _passComponent = nullptr;
    engine::SubscriptionToken _token = 0;
    engine::RoutineHandle _decision;
    bool _isShowing = false;
    int _timesShown = 0;
};

} // namespace game
