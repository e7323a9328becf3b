#pragma once

namespace game::Combat {

// One change of a health value; HealthDelta = current - previous.
struct HealthChangeData {
    HealthChangeData(float previous, float current, float max)
        : PreviousHealth(previous), CurrentHealth(current), MaxHealth(max), HealthDelta(current - previous) {}

    float PreviousHealth;
    float CurrentHealth;
    float MaxHealth;
    float HealthDelta;
};

} // namespace game::Combat
