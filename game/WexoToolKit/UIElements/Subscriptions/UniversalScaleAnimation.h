#pragma once

#include "engine/core/Component.h"
#include "engine/signals/Signal.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace engine {
class Sequence;
}

namespace game {

// Scales its own object to `_scale` and back as often as `_loops` says (each repetition reverses the
// one before; -1 repeats forever), on real time, after `_delay`. The sequence is kept after it
// completes, so it can be restarted.
class UniversalScaleAnimation : public engine::Component {
public:
    engine::Signal<> OnAnimationComplete;

    // Starts a new sequence.
    void Play();
    // Restarts the sequence, delay included; plays one when there is none.
    void Restart();
    // Back to the start of the sequence, delay included.
    void Rewind();

    const std::shared_ptr<engine::Sequence>& Sequence() const { return _sequence; }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct SubscriptionViewPrefabs;
    friend struct UniversalScaleAnimationTestAccess;

    bool _playOnEnable = false;
    float _duration = 1.0f;
    float _delay = 0.0f;
    float _scale = 1.1f;
    engine::Ease _ease = engine::Ease::InOutQuad;
    int _loops = 1;

    std::shared_ptr<engine::Sequence> _sequence;
};

} // namespace game
