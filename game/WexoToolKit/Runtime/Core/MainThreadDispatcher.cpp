#include "game/WexoToolKit/Runtime/Core/MainThreadDispatcher.h"

#include "engine/async/TaskScheduler.h"
#include "engine/log/Log.h"

#include <atomic>

namespace game {

namespace {
std::atomic<bool> captured{false};
} // namespace

void MainThreadDispatcher::CaptureMainThread() { captured = engine::TaskScheduler::IsMainThread(); }

void MainThreadDispatcher::ContinueOnMainThread(std::function<void()> action) {
    if (!captured || !action) {
        engine::Log::Error("MainThreadDispatcher: Action is null");
        return;
    }
    engine::TaskScheduler::Post(std::move(action));
}

void MainThreadDispatcher::ResetForTests() { captured = false; }

} // namespace game
