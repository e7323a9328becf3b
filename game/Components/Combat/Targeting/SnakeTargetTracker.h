#pragma once

#include "game/Components/Combat/Targeting/TargetTracker.h"

namespace game::Combat {

class ISnakeDroneAssistant;

// The drone's tracker: every valid target except the heads of the drone's own snake and its allies
// (its assistant).
class SnakeTargetTracker : public TargetTracker {
public:
    // Remembers the drone, then the base set-up.
    void Initialize(ISnakeDroneAssistant* droneAssistant);
    using TargetTracker::Initialize;

    ISnakeDroneAssistant* Assistant() const { return assistant; }

protected:
    // The base test, and not a head (on the collider's object or above it) of the drone's snake.
    bool IsValidTarget(engine::Collider* collider, IDamageable*& damageable) override;

private:
    ISnakeDroneAssistant* assistant = nullptr;
};

} // namespace game::Combat
