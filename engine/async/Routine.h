#pragma once

#include "engine/async/NextFrame.h"
#include "engine/async/RoutineFramePool.h"

#include <concepts>
#include <cstddef>
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace engine {

class RoutineState;

// `co_await WaitForEndOfFrame{}`: resume at the end-of-frame phase of this frame (of the next
// frame when awaited during that phase).
struct WaitForEndOfFrame {};

// `co_await WaitForSeconds{s}`: resume at the routine phase once `seconds` of scaled time have
// passed since the await, at the earliest in the next frame. The wait starts at each await, so
// one object may be awaited again and again.
struct WaitForSeconds {
    float seconds = 0.0f;
};

// As WaitForSeconds, counted in unscaled time (goes on while the time scale is 0).
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};

// What a suspended routine waits for.
enum class RoutineWait { NextFrame, EndOfFrame, Seconds, SecondsRealtime };

// The return type of a frame-stepped routine: a coroutine that may co_await NextFrame,
// WaitForEndOfFrame, WaitForSeconds, WaitForSecondsRealtime or another Routine (which then runs to
// its end first, starting at once). A Routine does nothing until it is handed to
// RoutineScheduler::Start (or Component::StartRoutine), or awaited by a running routine; it then
// runs synchronously up to its first wait. Move-only; destroying an unstarted Routine drops it.
class Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    // False for a default-made or moved-from Routine.
    bool IsValid() const { return static_cast<bool>(_handle); }
    // True when there is nothing left to run (ended, or invalid).
    bool IsDone() const { return !_handle || _handle.done(); }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : _handle(handle) {}
    void Release() {
        if (_handle) _handle.destroy();
        _handle = {};
    }

    Handle _handle;
};

// What a routine may co_await (anything else does not compile: a routine is resumed only by the
// scheduler, so it cannot wait on a task or a foreign awaitable).
template <typename T>
concept RoutineAwaitable = std::same_as<std::remove_cvref_t<T>, NextFrame> ||
                           std::same_as<std::remove_cvref_t<T>, WaitForEndOfFrame> ||
                           std::same_as<std::remove_cvref_t<T>, WaitForSeconds> ||
                           std::same_as<std::remove_cvref_t<T>, WaitForSecondsRealtime> ||
                           std::same_as<std::remove_cvref_t<T>, Routine>;

class Routine::promise_type {
public:
    // Suspends the routine until the scheduler finds its wait over (defined in RoutineScheduler.cpp).
    struct WaitAwaiter {
        RoutineWait wait = RoutineWait::NextFrame;
        double seconds = 0.0;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle waiting) const;
        void await_resume() const noexcept {}
    };

    // Runs a nested routine to its end, then resumes the awaiting one; rethrows its exception.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) const noexcept {
            child.promise()._parent = parent;
            child.promise()._state = parent.promise()._state;
            return child;
        }
        void await_resume() const {
            if (child && child.promise()._exception) std::rethrow_exception(std::exchange(child.promise()._exception, {}));
        }
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) const noexcept {
            const std::coroutine_handle<> parent = self.promise()._parent;
            return parent ? parent : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    // Frames come from the frame pool: a routine of a size started before allocates nothing.
    static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RoutineFramePool::Free(frame, size); }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    // A nested routine hands its exception to its parent; the outermost one logs it and ends.
    void unhandled_exception();

    WaitAwaiter await_transform(NextFrame) const noexcept { return {RoutineWait::NextFrame, 0.0}; }
    WaitAwaiter await_transform(WaitForEndOfFrame) const noexcept { return {RoutineWait::EndOfFrame, 0.0}; }
    WaitAwaiter await_transform(WaitForSeconds wait) const noexcept { return {RoutineWait::Seconds, wait.seconds}; }
    WaitAwaiter await_transform(WaitForSecondsRealtime wait) const noexcept {
        return {RoutineWait::SecondsRealtime, wait.seconds};
    }
    NestedAwaiter await_transform(Routine& routine) const noexcept { return {routine._handle}; }
    NestedAwaiter await_transform(Routine&& routine) const noexcept { return {routine._handle}; }
    template <typename T>
        requires(!RoutineAwaitable<T>)
    void await_transform(T&&) = delete;

private:
    friend class RoutineScheduler;

    RoutineState* _state = nullptr;
    std::coroutine_handle<> _parent;
    std::exception_ptr _exception;
};

} // namespace engine
