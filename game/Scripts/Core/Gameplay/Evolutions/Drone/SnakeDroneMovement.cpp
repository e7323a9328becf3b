/*
 * Connects the drone's body to its position pipeline. Injection supplies the combiner, Initialize
 * feeds it the steps, and Update then copies its result to the body.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/SnakeDroneMovement.h"

#include "game/Scripts/Core/Gameplay/Evolutions/Drone/DroneCalculators.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/SnakeDroneAssistant.h"

#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"

#include <stdexcept>

namespace game {

void SnakeDroneMovement::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    container.CallConstruct(this, &SnakeDroneMovement::Construct);
}

void SnakeDroneMovement::Construct(PositionCombiner* positionCombiner) {
    // The cast also gives null for a null argument, so that throws too.
    _positionCombiner = dynamic_cast<SnakeDronePositionCombiner*>(positionCombiner);
    if (!_positionCombiner) throw std::invalid_argument("SnakeDroneMovement: positionCombiner is not SnakeDronePositionCombiner");
}

void SnakeDroneMovement::Initialize(SnakeDroneAssistant* assistant, SnakeController* ownerSnake) {
    _root = engine::Ref<engine::Transform>(assistant ? assistant->Root() : nullptr);
    // Without a combiner the flag stays false, which keeps Update from using a null pointer.
    if (!_positionCombiner) return;
    _positionCombiner->Initialize(positionConfigs, _root.Get(), ownerSnake);
    _isInitialized = true;
}

void SnakeDroneMovement::Dispose() {
    _isInitialized = false;
    // Combiners are bound as transient, so disposing this one leaves other drones' pipelines
    // alone.
    if (_positionCombiner) _positionCombiner->Dispose();
}

void SnakeDroneMovement::Update() {
    if (!_isInitialized) return;
    engine::Transform* body = movementBody.Get();
    if (!body) body = transform();
    body->SetPosition(_positionCombiner->GetCombinedValue());
}

} // namespace game
