#pragma once

#include "engine/signals/Signal.h"
#include "engine/signals/Variable.h"

namespace game {

// The round timer: a float variable of the seconds left, with the round length set at level start
// and the mark of bonus seconds added in this level. Asset fields besides the variable's:
// "initialValue".
class TimerVariable : public engine::FloatVariable {
public:
    // The round length set at level start.
    int initialValue = 0;
    // Set when bonus seconds were added in this level; cleared at level start.
    bool bonusTimeAdded = false;
    // Raised right after bonus seconds were added.
    engine::Signal<> OnBonusTimeAdded;

    // Value and initialValue both become `value`.
    void SetInitialValue(int value);
    // 0 while initialValue is 0; else 1 - value / initialValue (0 at the start, 1 at time-out,
    // above 1 once the timer is below zero).
    float GetProgress() const;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
