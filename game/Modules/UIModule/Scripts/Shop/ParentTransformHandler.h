#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

// Marks where the hat goes on a body model.
class ParentTransformHandler : public engine::Component {
public:
    engine::Ref<engine::Transform> HatParent;

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
