/*
 * Runs the drone's life from its root: Initialize gathers the parts below it and starts them,
 * Update follows the head's size and watches the snake, and Dispose takes the parts down. The
 * initialised flag decides whether there is anything to take down.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/SnakeDroneAssistant.h"

#include "game/Scripts/Core/Gameplay/Evolutions/Drone/ISnakeDroneInitializable.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

void SnakeDroneAssistant::Initialize(engine::Transform* root, SnakeController* snake) {
    _root = engine::Ref<engine::Transform>(root);
    _snakeController = engine::Ref<SnakeController>(snake);
    _components.clear();
    for (ISnakeDroneInitializable* part : gameObject()->GetComponentsInChildren<ISnakeDroneInitializable>(false)) {
        // The cast to Component gives a handle that can tell whether the part still exists; the
        // interface pointer alone cannot.
        _components.push_back({part, engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(part))});
    }
    _isInitialized = true;
    for (const Part& part : _components) {
        if (part.owner.IsAlive()) part.part->Initialize(this, snake);
    }
}

void SnakeDroneAssistant::Dispose() {
    if (!_isInitialized) return;
    // Cleared before the parts are disposed, so a nested or repeated call returns at once.
    _isInitialized = false;
    for (const Part& part : _components) {
        if (!part.owner.IsAlive()) continue;
        if (auto* disposable = dynamic_cast<engine::IDisposable*>(part.part)) disposable->Dispose();
    }
    _components.clear();
}

SnakeController* SnakeDroneAssistant::GetSnakeController() const { return _snakeController.Get(); }

void SnakeDroneAssistant::Update() {
    if (_isInitialized && !_snakeController.IsAlive()) {
        // Its snake's object is gone, and with it what would switch the drone off.
        Dispose();
        // OnDestroy calls Dispose again, which then does nothing.
        engine::GameObject::Destroy(gameObject());
        return;
    }
    const engine::Transform* head = _root.Get();
    if (!head) return;
    const engine::Vector3 scale = head->lossyScale();
    // A head scaled (1, 2, 1.5) gives 2 on all three axes, so the drone is never stretched.
    const float m = std::max({scale.x, scale.y, scale.z});
    transform()->SetLocalScale({m, m, m});
}

} // namespace game
