#pragma once

#include "engine/async/Task.h"
#include "engine/log/Log.h"

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// The completing side of a Task that is not a coroutine. Copies share one task. Completing on
// the main thread resumes the task's awaiters inline, before the call returns; completing on
// another thread resumes them at the main thread's next TaskScheduler::RunContinuations (the
// task reads as completed from then on). Only the first completion counts.
template <typename T>
class TaskCompletionSource {
public:
    TaskCompletionSource() = default;

    // The task this source completes.
    engine::Task<T> Task() const { return engine::Task<T>(_state); }

    // Completes the task with `value`; false (and nothing changes) when it was already completed.
    template <typename U = T>
        requires(!std::is_void_v<T> && std::convertible_to<U &&, T>)
    bool TrySetResult(U&& value) {
        if (!_state->TryClaim()) return false;
        Complete([value = T(std::forward<U>(value))](TaskState<T>& state) mutable { state.SetValue(std::move(value)); });
        return true;
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        if (!_state->TryClaim()) return false;
        Complete([](TaskState<T>& state) { state.SetValue(); });
        return true;
    }
    // Faults the task; false when it was already completed.
    bool TrySetException(std::exception_ptr exception) {
        if (!_state->TryClaim()) return false;
        Complete([exception](TaskState<T>& state) { state.SetFault(exception); });
        return true;
    }

    // As TrySetResult; completing twice logs an error and keeps the first completion.
    template <typename U = T>
        requires(!std::is_void_v<T> && std::convertible_to<U &&, T>)
    void SetResult(U&& value) {
        if (!TrySetResult(std::forward<U>(value))) LogAlreadyCompleted("SetResult");
    }
    void SetResult()
        requires std::is_void_v<T>
    {
        if (!TrySetResult()) LogAlreadyCompleted("SetResult");
    }
    // As TrySetException; completing twice logs an error and keeps the first completion.
    void SetException(std::exception_ptr exception) {
        if (!TrySetException(std::move(exception))) LogAlreadyCompleted("SetException");
    }

private:
    template <typename Apply>
    void Complete(Apply apply) {
        if (TaskScheduler::IsMainThread()) {
            apply(*_state);
            _state->Publish();
            return;
        }
        // std::function wants a copyable callable; the value travels in a shared box.
        auto box = std::make_shared<Apply>(std::move(apply));
        TaskScheduler::Post([state = _state, box] {
            (*box)(*state);
            state->Publish();
        });
    }

    static void LogAlreadyCompleted(const char* call) {
        Log::Error("[TaskCompletionSource] {} on a task that was already completed; ignored", call);
    }

    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
};

} // namespace engine
