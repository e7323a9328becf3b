/*
 * Keeps one process-wide logger that listens to an action and writes its changed values. Start
 * creates and enables it, and the handlers subscribed in Enable then feed OnMove.
 */
#include "game/CustomInputSystem/Sample/MoveDebugLogger.h"

#include "engine/input/InputControl.h"
#include "engine/log/Log.h"

#include <memory>

namespace game {

namespace {

std::unique_ptr<MoveDebugLogger>& Instance() {
    static std::unique_ptr<MoveDebugLogger> logger;
    return logger;
}

} // namespace

void MoveDebugLogger::Start() {
    if (!Instance()) Instance() = std::make_unique<MoveDebugLogger>();
    Instance()->Enable();
}

MoveDebugLogger* MoveDebugLogger::instance() { return Instance().get(); }

void MoveDebugLogger::Enable() {
    // Ensure runs before the subscribed test, so a repeated Start still reaches the set without
    // adding the handlers twice.
    InputSet* set = _inputSet.Ensure();
    if (!set || _subscribed) return;
    _subscribed = true;
    engine::InputAction* move = set->GamePlay().Move();
    const auto log = [this](const engine::InputAction::CallbackContext& context) { OnMove(context); };
    move->Performed.Subscribe(log);
    // Canceled is followed too, so that the return to rest is logged as well.
    move->Canceled.Subscribe(log);
}

void MoveDebugLogger::OnMove(const engine::InputAction::CallbackContext& context) {
    // A stick moves every frame: nothing is formatted or written unless debug lines are printed.
    if (engine::Log::GetLevel() != engine::LogLevel::Debug) return;
    const engine::Vector2 value = context.ReadValue<engine::Vector2>();
    // The count lets the first value through even when it equals the initial _lastValue.
    if (_loggedCount > 0 && value == _lastValue) return;
    _lastValue = value;
    ++_loggedCount;
    engine::Log::Debug("[MoveDebugLogger] GamePlay/Move ({:.3f}, {:.3f}) from {}", value.x, value.y,
                       context.control ? context.control->path() : std::string("nothing"));
}

} // namespace game
