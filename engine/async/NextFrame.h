#pragma once

#include "engine/async/TaskScheduler.h"

#include <coroutine>

namespace engine {

// `co_await NextFrame{}` (or `NextFrame()`): resume at the routine and continuation phase of the
// next frame. In a routine it is the bare yield; in a task it resumes in
// TaskScheduler::RunContinuations of the next frame. Holds no state: one object may be awaited
// any number of times.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    // Used by tasks (routines turn it into their own wait); the waiting coroutine must stay alive
    // until it is resumed, as task frames do.
    void await_suspend(std::coroutine_handle<> waiting) const { TaskScheduler::ResumeNextFrame(waiting); }
    void await_resume() const noexcept {}
};

} // namespace engine
