#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>

namespace engine {

class TaskPromiseBase;

// Where task continuations run: the continuation phase of the main thread's frame, after the
// routines. Resumes NextFrame waiters of earlier frames, then Delay waiters whose time is up
// (earliest deadline first), after running work posted from other threads.
class TaskScheduler {
public:
    // The continuation phase: runs posted work, then resumes due NextFrame and Delay waiters.
    // Waits made during the call are left for a later frame.
    static void RunContinuations();
    // Destroys every suspended task frame and forgets every waiter and posted work, without
    // resuming anything (tests, shutdown); not callable from inside a task.
    static void Reset();

    // True on the thread that runs the game (the thread that started the program).
    static bool IsMainThread();
    // Runs `work` on the main thread at the next continuation phase; callable from any thread.
    static void Post(std::function<void()> work);

    // Resumes `waiting` at the continuation phase of the next frame. Main thread only; the
    // coroutine must stay alive until then (task frames do).
    static void ResumeNextFrame(std::coroutine_handle<> waiting);
    // Resumes `waiting` at the first continuation phase at which `milliseconds` of unscaled time
    // have passed (counted in whole milliseconds). Main thread only.
    static void ResumeAfter(std::coroutine_handle<> waiting, int milliseconds);

    // How many task frames are suspended (for tests and diagnostics).
    static std::size_t SuspendedTaskCount();

private:
    friend class TaskPromiseBase;
    static void Link(TaskPromiseBase* promise);
    static void Unlink(TaskPromiseBase* promise);
};

} // namespace engine
