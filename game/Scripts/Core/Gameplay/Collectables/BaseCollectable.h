#pragma once

#include "game/Scripts/Core/Gameplay/Collectables/CollectableType.h"

#include "engine/core/Component.h"
#include "engine/math/Gradient.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeEvent.h"

namespace game {

class SnakeController;

// Something a snake's mouth can swallow. A collectable is taken by one mouth at a time: from the
// accepted BeginEating until EndEating it refuses every other snake.
class BaseCollectable : public engine::Component {
public:
    // The kind of collectable; a snake swallows only the kinds it supports.
    virtual CollectableType Type() const = 0;
    // Asks to be eaten by `snake`: true (and marked as being eaten) when accepted; false, with
    // nothing changed, when it is already being eaten or refuses this snake.
    virtual bool BeginEating(SnakeController* snake);
    // The swallow is over: raises OnCollected once and clears the eaten mark. Nothing when the
    // collectable is not being eaten.
    virtual void EndEating();
    // True between an accepted BeginEating and its EndEating.
    bool IsBeingEaten() const { return _isBeingEaten; }
    // The snake eating it now, or null.
    SnakeController* Eater() const { return _eater; }
    // The colours of the eating effect that a swallowed collectable shows (white by default).
    virtual const engine::Gradient& EatingGradient() const;

    // Raised by EndEating with this collectable.
    SnakeEvent<BaseCollectable*> OnCollected;

protected:
    bool WantsUpdate() const override { return false; }
    // Forgets a swallow in progress (a collectable reused for a new life).
    void ResetEating() {
        _isBeingEaten = false;
        _eater = nullptr;
    }

private:
    bool _isBeingEaten = false;
    SnakeController* _eater = nullptr;
};

} // namespace game
