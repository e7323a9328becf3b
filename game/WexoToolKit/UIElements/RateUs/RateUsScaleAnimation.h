#pragma once

#include "engine/core/Component.h"
#include "engine/signals/Signal.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace engine {
class Sequence;
}

namespace game {

// The press animation of a rate-us button: its own object scales to _scale and back (yoyo loops),
// and only when that ends is AnimationComplete raised, so the button's action follows the press.
// The animation runs on unscaled time, so a paused game does not freeze the prompt.
class RateUsScaleAnimation : public engine::Component {
public:
    engine::Signal<> AnimationComplete;

    // A press: ignored while the previous press still animates.
    void Play();
    bool IsPlaying() const { return _sequence != nullptr; }

protected:
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend class RateUsViewTemplate;
    friend struct RateUsScaleAnimationTestAccess;

    float _duration = 0.2f;
    float _delay = 0.0f;
    float _scale = 1.1f;
    engine::Ease _ease = engine::Ease::InOutQuad;
    int _loops = 1;

    std::shared_ptr<engine::Sequence> _sequence;
};

} // namespace game
