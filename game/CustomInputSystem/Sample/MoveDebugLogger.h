#pragma once

#include "game/AmazonFireTvHelper/Input/InputSetOwner.h"

#include "engine/input/InputAction.h"
#include "engine/math/Vector3.h"

namespace game {

// Logs "GamePlay"/"Move" at debug level whenever its value changes, so a run with
// --log-level debug shows the keyboard, gamepads and the virtual stick steering. At any other
// level it writes nothing (not even to the log's hooks).
class MoveDebugLogger {
public:
    // Makes the process's logger on the first call; every call enables its set again (an engine
    // restart disables every map), never building a second one.
    static void Start();
    // The process's logger, or null before Start.
    static MoveDebugLogger* instance();

    // The value logged last.
    const engine::Vector2& lastValue() const { return _lastValue; }
    // How many lines it has logged.
    int loggedCount() const { return _loggedCount; }

private:
    void Enable();
    void OnMove(const engine::InputAction::CallbackContext& context);

    InputSetOwner _inputSet;
    bool _subscribed = false;
    engine::Vector2 _lastValue;
    int _loggedCount = 0;
};

} // namespace game
