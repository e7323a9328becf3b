#pragma once

#include "game/Components/Combat/Health/Core/Data/DeathData.h"
#include "game/Components/Combat/Health/Core/Data/HealthChangeData.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

namespace game::Combat {

class HealthBarUI;
class HealthComponent;

// Wires one health to one bar: the bar shows on damage (not on healing or maximum changes, and
// not for a single blow that kills from full health) and hides on death.
class BindHealthBar : public engine::Component {
public:
    // Either may be left empty: the health is then looked up on this object and its parents, the
    // bar on this object.
    engine::Ref<HealthComponent> healthComponent;
    engine::Ref<HealthBarUI> healthBarUI;

protected:
    // Looks up what is missing (logs and disables itself when something still is), initialises
    // and hides the bar, and starts listening.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnHealthChanged(const HealthChangeData& change);
    void OnDeath(const Data::DeathData& death);
    void StopListening();

    engine::SubscriptionToken _changedToken = 0;
    engine::SubscriptionToken _deathToken = 0;
};

} // namespace game::Combat
