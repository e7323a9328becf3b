#pragma once

#include "game/AmazonFireTvHelper/Input/InputReadRunner.h"
#include "game/AmazonFireTvHelper/Input/PlayerInputActions.h"

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"

#include <memory>

namespace game {

// Turns "GamePlay"/"Move" and "Submit" into pointer-like events, read once a frame by a routine on
// the InputReadRunner: a direction appearing raises OnPointerDowned, held it raises OnPointerHold
// each frame, gone it raises OnPointerUped with the last held value (a one-frame press reports
// the value of the previous hold, or (0, 0)). "Move" shorter than DEAD_ZONE counts as no
// direction, so a resting on-screen stick (which reads about (0.0039, 0.0039)) presses nothing.
// Submit pressed this frame raises OnSubmitPressed, else released this frame OnSubmitReleased.
// Payloads are (x, y, 0).
class InputObserver {
public:
    static constexpr float DEAD_ZONE = 0.01f;

    // Makes the shared PlayerInputActions when there is none (or the one there is belongs to
    // assets since cleared), takes the runner and starts reading on it.
    InputObserver();
    // Stops this observer's reading; the shared runner stays.
    ~InputObserver();
    InputObserver(const InputObserver&) = delete;
    InputObserver& operator=(const InputObserver&) = delete;

    engine::Signal<const engine::Vector3&> OnPointerDowned;
    engine::Signal<const engine::Vector3&> OnPointerHold;
    engine::Signal<const engine::Vector3&> OnPointerUped;
    engine::Signal<> OnSubmitPressed;
    engine::Signal<> OnSubmitReleased;

    // The runner this observer reads on, or null once it is gone.
    InputReadRunner* inputReadRunner() const { return _inputReadRunner.Get(); }
    // The actions every observer shares, or null when they could not be made.
    static PlayerInputActions* playerInputActions() { return _playerInputActions.get(); }

private:
    engine::Routine ReadInput();

    static inline std::unique_ptr<PlayerInputActions> _playerInputActions;
    engine::Ref<InputReadRunner> _inputReadRunner;
    engine::RoutineHandle _reading;
    engine::Vector2 _lastMoveValue;
};

} // namespace game
