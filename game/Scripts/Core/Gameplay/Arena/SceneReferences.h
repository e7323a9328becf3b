#pragma once

#include "engine/core/Component.h"

namespace engine {
class BoxCollider;
class Transform;
} // namespace engine

namespace game {

// The arena's scene objects, bound for injection: where food and snakes go, the walls' parent
// and the ground's collider (scene objects, not owned).
class SceneReferences : public engine::Component {
public:
    engine::Transform* foodContainer = nullptr;
    engine::Transform* snakesContainer = nullptr;
    engine::Transform* boundsContainer = nullptr;
    engine::BoxCollider* groundCollider = nullptr;

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
