#include "game/Modules/UIModule/ShopSample/Scripts/RotateSample.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace game {

// Spins the object about its own Y axis; scaling the step by the frame time keeps the speed
// independent of the frame rate.
void RotateSample::Update() {
    engine::Transform* own = transform();
    own->SetLocalRotation(own->localRotation() * engine::Quaternion::Euler({0.0f, DEGREES_PER_SECOND * engine::Time::deltaTime(), 0.0f}));
}

} // namespace game
