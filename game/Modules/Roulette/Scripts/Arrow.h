#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"

#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
class Transform;
class Tween;
} // namespace engine

namespace game {

// The wheel's arrow: it fades in, then sweeps back and forth for good, over an arc (rotating its
// object about the view axis) or along a bar (sliding its image), and reports the slot under it
// whenever that changes. Slot indices are handed out in the order the sweep first meets the slots,
// from its starting end (+half the arc, or the bar's left end).
class Arrow : public engine::Component {
public:
    struct Data {
        int slotsCount = 0;
        // Degrees of the arc; 0 selects the bar.
        float angle = 0.0f;
        float angleOffset = 0.0f;
        // Seconds of one full sweep there and back.
        float duration = 1.0f;
        float offsetYarrow = 0.0f;
        engine::Vector2 rectSize{};
        float marginBorders = 0.0f;

        // The arc used: angle + offset, where an exact half circle without offset uses 178 degrees.
        float angleWithOffset() const;
        bool isSimpleMode() const { return angle == 0.0f; }
    };

    static constexpr float FULLCIRCLE = 360.0f;
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float PUNCH_FACTOR = 1.011f;
    static constexpr float PUNCH_SECONDS = 0.3f;

    // Faded in on Init; added when missing.
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // The slot index under the arrow, when it changes.
    engine::Signal<int> OnValueChanged;

    // Stops any sweep, places the arrow at the starting end, fades it in, then sweeps.
    void Init(const Data& data);
    // Stops the sweep and punches the arrow; disabled once the punch ends.
    void Disable();
    // Stops the sweep and disables at once.
    void DisableForce();
    // Stops the arrow where it stands, still enabled: the slot under it stays the reported one.
    void Hold();
    // Sweeps on from where a hold left it (from the starting end when it was never started).
    void Resume();
    bool isHeld() const { return _isEnabled && !_sweep && !_fade && !_punch; }

    bool isEnabled() const { return _isEnabled; }
    const Data& data() const { return _data; }
    // The arrow's place: its angle (-180..180) on an arc, its image's x on a bar.
    float Position() const;
    // The step of a place (see the slot width and the count's parity).
    int StepAt(float position) const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    friend struct ArrowTestAccess;
    friend class RouletteSetup;

    static float Wrap(float degrees);
    void StartSweep();
    void KillTweens();
    void DetectSlot();

    // The arrow image (a child): slid along the bar, punched on a result.
    engine::Ref<engine::Transform> _arrow;

    Data _data;
    int _currentStep = 0;
    std::vector<int> _angleItems;
    float _maxAngle = 0.0f;
    float _minAngle = 0.0f;
    float startSimplePoint = 0.0f;
    float endSimplePoint = 0.0f;
    bool _isEnabled = false;
    std::shared_ptr<engine::Tween> _fade;
    std::shared_ptr<engine::Tween> _sweep;
    std::shared_ptr<engine::Tween> _punch;
};

} // namespace game
