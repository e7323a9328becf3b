#pragma once

#include "engine/core/Component.h"
#include "engine/signals/Signal.h"

namespace game {

class ExitableState;

// Raises OnEnterEvent and OnExitEvent when its state is entered and left; listens from its start
// until it is destroyed.
class ComponentStateListener : public engine::Component {
public:
    engine::Signal<> OnEnterEvent;
    engine::Signal<> OnExitEvent;

protected:
    friend class GameScreensSetup;
    friend class ShopScreenSetup;
    friend class BattlePassScreensSetup;
    friend struct ComponentStateListenerTestAccess;

    // The state whose entry and exit the listener reports; screens built on it read it too.
    ExitableState* _exitableState = nullptr;

    void Start() override { Subscribe(); }
    void OnDestroy() override { Unsubscribe(); }
    bool WantsUpdate() const override { return false; }

    virtual void Subscribe();
    virtual void Unsubscribe();

private:
    engine::SubscriptionToken _enterToken = 0;
    engine::SubscriptionToken _exitToken = 0;
};

} // namespace game
