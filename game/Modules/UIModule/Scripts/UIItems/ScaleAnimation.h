#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace game {

// An item that grows in when shown and vanishes when hidden. It starts hidden: at creation it
// records its scale and hides.
class ScaleAnimation : public engine::Component {
public:
    // Activates the object and tweens its scale to the recorded one over _duration after _delay.
    void Show();
    // Deactivates the object at scale 0.
    void Hide();

    const engine::Vector3& startSize() const { return _startSize; }

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Ease _ease = engine::Ease::OutBack;
    float _duration = 0.0f;
    // Seconds before growing (a negative delay counts as 0).
    float _delay = 0.0f;

    engine::Vector3 _startSize = engine::Vector3::one();
};

} // namespace game
