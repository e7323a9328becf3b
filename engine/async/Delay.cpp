/*
 * Suspends the coroutine through TaskScheduler::ResumeAfter; a wait of zero or less returns before
 * any suspension, so its task is already completed when the caller gets it.
 */
#include "engine/async/Delay.h"

namespace engine {

namespace {

struct DelayAwaiter {
    int milliseconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const { TaskScheduler::ResumeAfter(waiting, milliseconds); }
    void await_resume() const noexcept {}
};

} // namespace

Task<void> Delay(int milliseconds) {
    if (milliseconds <= 0) co_return;
    co_await DelayAwaiter{milliseconds};
}

} // namespace engine
