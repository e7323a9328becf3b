/*
 * Runs one endless coroutine per observer that polls the shared actions each frame and raises
 * signals when the direction or submit state calls for it. The constructor prepares the actions
 * and runner before starting it, and the destructor stops it.
 */
#include "game/AmazonFireTvHelper/Input/InputObserver.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"

namespace game {

InputObserver::InputObserver() {
    if (!_playerInputActions || !_playerInputActions->IsCurrent()) _playerInputActions = PlayerInputActions::Create();
    _inputReadRunner = engine::Ref<InputReadRunner>(InputReadRunner::GetInstance());
    if (InputReadRunner* runner = _inputReadRunner.Get()) _reading = runner->StartRoutine(ReadInput());
}

// The runner is shared by every observer and the selection outline: only this observer's reading
// stops with it.
InputObserver::~InputObserver() {
    // The coroutine works on this observer's members, so it must stop before they are destroyed.
    if (InputReadRunner* runner = _inputReadRunner.Get()) runner->StopRoutine(_reading);
}

engine::Routine InputObserver::ReadInput() {
    // Lives in the coroutine between frames. A direction held for three frames raises down, hold,
    // hold, and its release raises up on the fourth.
    bool pressed = false;
    while (true) {
        // Looked up every frame; missing actions read as a zero direction, so a held press then
        // ends with OnPointerUped.
        engine::InputActionMap* gameplay = _playerInputActions ? _playerInputActions->gameplay : nullptr;
        engine::InputAction* move = gameplay ? gameplay->FindAction("Move") : nullptr;
        const engine::Vector2 v = move ? move->ReadValue<engine::Vector2>() : engine::Vector2{};
        const bool direction = v.Magnitude() >= DEAD_ZONE;
        if (direction && !pressed) {
            pressed = true;
            OnPointerDowned.Invoke({v.x, v.y, 0.0f});
        } else if (direction) {
            _lastMoveValue = v;
            OnPointerHold.Invoke({v.x, v.y, 0.0f});
        } else if (pressed) {
            pressed = false;
            OnPointerUped.Invoke({_lastMoveValue.x, _lastMoveValue.y, 0.0f});
        }
        if (engine::InputAction* submit = gameplay ? gameplay->FindAction("Submit") : nullptr) {
            if (submit->WasPressedThisFrame()) {
                OnSubmitPressed.Invoke();
            } else if (submit->WasReleasedThisFrame()) {
                OnSubmitReleased.Invoke();
            }
        }
        co_await engine::NextFrame{};
    }
}

} // namespace game
