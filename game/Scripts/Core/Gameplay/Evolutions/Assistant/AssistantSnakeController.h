#pragma once

#include "game/Components/Utils/ValuesCombiner/BaseCalculatorConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionCalculatorTypes.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <vector>

namespace game {

// The assistant snake: a full snake of player type AssistantEvolution that steers by its pipeline
// (food tracker, following, snake-like), passes every gain of its score on to its owner and is as
// thick as its owner, scaled down: (owner's scale - 1) x ownerScaleModifier + 1.
class AssistantSnakeController : public SnakeController {
public:
    // The steering pipeline, in order (assets, not owned).
    std::vector<BaseCalculatorConfig<AssistantMovementType>*> positionConfigs;
    float ownerScaleModifier = 0.5f;

    // The snake it serves; set before Initialize.
    void SetOwnerSnake(SnakeController* owner) {
        _ownerSnake = engine::Ref<SnakeController>(owner);
        _hadOwner = owner != nullptr;
    }
    SnakeController* OwnerSnake() const { return _ownerSnake.Get(); }
    // Its owner: the two pass through each other, and the owner's drone leaves it alone.
    bool IsCompanionOf(const SnakeController* other) const override { return other && other == _ownerSnake.Get(); }

protected:
    // The base set-up, then the pipeline: its steps get the owner's head and this snake's head.
    void InitializeMovingDirectionAndHead(float yaw, float customSpeed) override;
    // The base wiring, then its own food processor's gains feed the owner.
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;
    // The thickness, every frame; an assistant whose owner's object is gone destroys itself.
    void Update() override;
    bool WantsUpdate() const override { return true; }

private:
    void FeedOwner(float delta);

    engine::Ref<SnakeController> _ownerSnake;
    engine::SubscriptionToken _feedOwnerToken = 0;
    bool _hadOwner = false;
    bool _removing = false;
};

} // namespace game
