/*
 * Runs the life of the attacking drone inside a snake evolution. OnInitialized checks the config
 * and copies the head's speed into the flight tuning; Activate then clones a drone through the
 * injected container, and Deactivate disposes and destroys it. Spawning and removal share the
 * _drone reference, so a new drone replaces the one before it. Spawning needs the config, the
 * snake and the container, and does nothing without them.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/AttackingDroneSnakeEvolution.h"

#include "game/Scripts/Core/Gameplay/Evolutions/Drone/AttackingDroneEvolutionConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/DroneCalculatorConfigs.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/SnakeDroneAssistant.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"
#include "game/Scripts/Core/Gameplay/Movement/SnakeHeadMovement.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

#include <stdexcept>

namespace game {

void AttackingDroneSnakeEvolution::OnInitialized() {
    _config = dynamic_cast<AttackingDroneEvolutionConfig*>(config);
    if (!_config) throw std::invalid_argument("AttackingDroneSnakeEvolution: config is not AttackingDroneEvolutionConfig");
    const SnakeHeadMovement* movement = snakeController ? snakeController->HeadMovement() : nullptr;
    // The config object itself is changed, so the loaded baseSpeed is lost; without a head
    // movement it stays as loaded.
    if (movement && _config->followingDroneCalculatorConfig) _config->followingDroneCalculatorConfig->baseSpeed = movement->BaseSpeed();
}

void AttackingDroneSnakeEvolution::Activate() {
    SnakeEvolution::Activate();
    SpawnDrone();
}

void AttackingDroneSnakeEvolution::Deactivate() {
    SnakeEvolution::Deactivate();
    RemoveDrone();
}

void AttackingDroneSnakeEvolution::SpawnDrone() {
    if (!_config || !snakeController || !_diContainer) return;
    // Removing first lets a repeated spawn replace the drone rather than leave the old one behind,
    // even if the template then proves unset.
    RemoveDrone();
    if (!_config->droneTemplate.IsSet()) {
        engine::Log::Error("[AttackingDroneSnakeEvolution] {0} names no drone template", _config->path());
        return;
    }
    // Made under the snake, then made a root: it stays in the snake's scene, whichever is active.
    engine::GameObject* drone = _diContainer->InstantiatePrefab(_config->droneTemplate.name, snakeController->transform());
    if (!drone) return;
    drone->transform()->SetParent(nullptr);
    auto* assistant = drone->GetComponent<SnakeDroneAssistant>();
    if (!assistant) {
        engine::Log::Error("[AttackingDroneSnakeEvolution] The template '{0}' has no SnakeDroneAssistant", _config->droneTemplate.name);
        // The clone is already a root in the scene and _drone does not point at it yet, so
        // RemoveDrone could not clean it up later.
        engine::GameObject::Destroy(drone);
        return;
    }
    _drone = engine::Ref<SnakeDroneAssistant>(assistant);
    // The head's scale holder: it carries the head's pose and the snake's growth.
    SnakeHead* head = snakeController->Head();
    engine::Transform* root = head ? (head->scaleTransform ? head->scaleTransform : head->transform()) : snakeController->transform();
    assistant->Initialize(root, snakeController);
}

void AttackingDroneSnakeEvolution::RemoveDrone() {
    SnakeDroneAssistant* drone = _drone.Get();
    // Cleared before Dispose, so a nested or second call finds no drone and returns.
    _drone = nullptr;
    if (!drone) return;
    drone->Dispose();
    engine::GameObject::Destroy(drone->gameObject());
}

} // namespace game
