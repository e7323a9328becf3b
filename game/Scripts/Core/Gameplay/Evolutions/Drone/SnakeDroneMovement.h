#pragma once

#include "game/Components/Utils/ValuesCombiner/ValuesCombiner.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/ISnakeDroneInitializable.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionCalculatorTypes.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class SnakeDronePositionCombiner;

// Flies the drone's body: every frame, once initialised, `movementBody` is put where the position
// pipeline (made of `positionConfigs`, in order) says.
class SnakeDroneMovement : public engine::Component, public ISnakeDroneInitializable, public engine::IDisposable {
public:
    using PositionCombiner = ValuesCombiner<engine::Vector3, AttackDroneMovementType>;

    // The steps of the flight, in order (assets, not owned).
    std::vector<BaseCalculatorConfig<AttackDroneMovementType>*> positionConfigs;
    // The transform that is moved (this object's own when unset).
    engine::Ref<engine::Transform> movementBody;

    // Injection: the combiner, which must be a SnakeDronePositionCombiner; any other kind throws
    // std::invalid_argument ("SnakeDroneMovement: positionCombiner is not SnakeDronePositionCombiner").
    void Construct(PositionCombiner* positionCombiner);
    void InjectDependencies(engine::DiContainer& container) override;

    // The pipeline gets the configs, the drone's root (the owner's head) and the owner.
    void Initialize(SnakeDroneAssistant* assistant, SnakeController* ownerSnake) override;
    // Disposes the pipeline's steps; the body stays where it is. Safe to call twice.
    void Dispose() override;

    SnakeDronePositionCombiner* Combiner() const { return _positionCombiner; }
    bool IsInitialized() const { return _isInitialized; }

protected:
    void Update() override;

private:
    SnakeDronePositionCombiner* _positionCombiner = nullptr;
    engine::Ref<engine::Transform> _root;
    bool _isInitialized = false;
};

} // namespace game
