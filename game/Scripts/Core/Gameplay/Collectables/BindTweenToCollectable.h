#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace engine {
class TweenAnimationComponent;
}

namespace game {

class BaseCollectable;

// Plays a pickup's looping tween animation while it is in play: the animation plays when the
// collectable on the same object is initialised and pauses when it is collected.
class BindTweenToCollectable : public engine::Component {
public:
    // The animation (may be null: nothing plays).
    engine::TweenAnimationComponent* tweenAnimation = nullptr;
    // The collectable followed; found on the object when left empty.
    BaseCollectable* collectable = nullptr;

protected:
    // Finds the collectable and listens to it.
    void Awake() override;
    // Stops listening.
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    std::uint64_t _initializedToken = 0;
    std::uint64_t _collectedToken = 0;
};

} // namespace game
