/*
 * Hands work over to the engine's scheduler for the main thread, once a start-up call has
 * confirmed which thread that is.
 */
#include "game/WexoToolKit/Runtime/Core/MainThreadDispatcher.h"

#include "engine/async/TaskScheduler.h"
#include "engine/log/Log.h"

namespace game {

// The flag takes the result of the check, so a call from another thread leaves it false and later
// actions are dropped.
void MainThreadDispatcher::CaptureMainThread() { _captured = engine::TaskScheduler::IsMainThread(); }

void MainThreadDispatcher::ContinueOnMainThread(std::function<void()> action) {
    // An empty function is refused here because invoking it later would throw
    // std::bad_function_call on the main thread.
    if (!_captured || !action) {
        engine::Log::Error("MainThreadDispatcher: Action is null");
        return;
    }
    engine::TaskScheduler::Post(std::move(action));
}

} // namespace game
