#pragma once

#include "game/Scripts/Core/Gameplay/Collectables/CollectableType.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeEvent.h"

#include "engine/core/Component.h"
#include "engine/math/Gradient.h"

#include <memory>

namespace engine {
class Transform;
class Tween;
} // namespace engine

namespace game {

class CollectableSpawnConfig;
class SnakeController;

// Something a snake's mouth can swallow. A collectable is taken by one mouth at a time: from the
// accepted BeginEating until EndEating it refuses every other snake.
class BaseCollectable : public engine::Component {
public:
    // The eating effect's colours when none is set: white.
    engine::Gradient defaultGradient;
    // The transform that SetScale acts on; the collectable's own transform when left empty.
    engine::Transform* scaleTransform = nullptr;

    // The kind of collectable; a snake swallows only the kinds it supports.
    virtual CollectableType Type() const = 0;
    // Starts a life from a pickup spawner: keeps the config (not owned, may be null), makes the own
    // transform the scale transform when none is set, raises OnInitialized.
    virtual void Initialize(CollectableSpawnConfig* config);
    // Asks to be eaten by `snake`: true (and marked as being eaten) when accepted; false, with
    // nothing changed, when it is already being eaten or refuses this snake. Stops a scale tween.
    virtual bool BeginEating(SnakeController* snake);
    // The swallow is over: raises OnCollected once and clears the eaten mark. Nothing when the
    // collectable is not being eaten.
    virtual void EndEating();
    // Tweens the scale transform's uniform scale to `scale` over `duration` seconds (in-out sine,
    // ends with the object); replaces a running scale tween. Nothing without a scale transform.
    virtual void SetScale(float scale, float duration);
    // The colours of the eating effect that a swallowed collectable shows (defaultGradient here).
    virtual const engine::Gradient& EatingGradient() const { return defaultGradient; }
    // The same colours, under the name the effects use.
    const engine::Gradient& ColorGradient() const { return EatingGradient(); }

    // True between an accepted BeginEating and its EndEating.
    bool IsBeingEaten() const { return _isBeingEaten; }
    bool IsEaten() const { return _isBeingEaten; }
    // The snake eating it now, or null.
    SnakeController* Eater() const { return _eater; }
    // The config of the last Initialize, or null.
    CollectableSpawnConfig* CollectableConfig() const { return _collectableConfig; }
    // The running scale tween, or null.
    const std::shared_ptr<engine::Tween>& ScaleTween() const { return _scaleTween; }

    // Raised by EndEating with this collectable.
    SnakeEvent<BaseCollectable*> OnCollected;
    // Raised by Initialize with this collectable.
    SnakeEvent<BaseCollectable*> OnInitialized;

protected:
    bool WantsUpdate() const override { return false; }
    // Forgets a swallow in progress (a collectable reused for a new life).
    void ResetEating() {
        _isBeingEaten = false;
        _eater = nullptr;
    }
    void KillScaleTween();

private:
    CollectableSpawnConfig* _collectableConfig = nullptr;
    std::shared_ptr<engine::Tween> _scaleTween;
    bool _isBeingEaten = false;
    SnakeController* _eater = nullptr;
};

} // namespace game
