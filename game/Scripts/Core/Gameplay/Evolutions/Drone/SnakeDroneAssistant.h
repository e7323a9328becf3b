#pragma once

#include "game/Components/Combat/Targeting/ISnakeDroneAssistant.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class ISnakeDroneInitializable;
class SnakeController;

// The root of an attacking drone: it belongs to a snake's head (its root), sets its parts up and
// takes them down, and grows with the head: every frame its local scale is the largest component
// of the head's world scale. A drone whose snake's object is gone destroys itself.
class SnakeDroneAssistant : public engine::Component, public Combat::ISnakeDroneAssistant, public engine::IDisposable {
public:
    // Stores the head and the snake, then calls Initialize on every active ISnakeDroneInitializable
    // of the drone's tree, in hierarchy order.
    void Initialize(engine::Transform* root, SnakeController* snake);
    // Disposes every part set up by Initialize that is disposable and still there. Safe to call twice.
    void Dispose() override;

    // The owner's head, or null once it is gone.
    engine::Transform* Root() const { return _root.Get(); }
    SnakeController* GetSnakeController() const;
    SnakeController* GetOwnerSnake() const override { return GetSnakeController(); }
    bool IsInitialized() const { return _isInitialized; }

protected:
    void Update() override;
    void OnDestroy() override { Dispose(); }

private:
    // A part with a weak handle on its component: parts on child objects are freed before the root.
    struct Part {
        ISnakeDroneInitializable* part = nullptr;
        engine::Ref<engine::Component> owner;
    };

    engine::Ref<engine::Transform> _root;
    std::vector<Part> _components;
    engine::Ref<SnakeController> _snakeController;
    bool _isInitialized = false;
};

} // namespace game
