#pragma once

#include <atomic>
#include <functional>

namespace game {

// Posts actions from any thread to the main thread, for adapters whose platform callbacks arrive on
// other threads. The main thread is captured once, when the game registers itself.
class MainThreadDispatcher {
public:
    // Marks the main thread as captured (call on the main thread, before the first scene).
    static void CaptureMainThread();
    // Posts the action to run at the main thread's next frame; before the capture, logs
    // "MainThreadDispatcher: Action is null" and drops it. Callable from any thread.
    static void ContinueOnMainThread(std::function<void()> action);

private:
    friend struct MainThreadDispatcherTestAccess;

    static inline std::atomic<bool> _captured{false};
};

} // namespace game
