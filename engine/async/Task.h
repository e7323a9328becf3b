#pragma once

#include "engine/async/TaskScheduler.h"

#include <atomic>
#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <typename T>
class Task;
template <typename T>
class TaskCompletionSource;

// What a task, its coroutine and its completion sources share. Used on the main thread only,
// except TryClaim. Not for direct use: hold a Task or a TaskCompletionSource.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    bool IsCompleted() const { return _status != Status::Pending; }
    bool IsFaulted() const { return _status == Status::Faulted; }
    const std::exception_ptr& Exception() const { return _exception; }

    // True for the first caller only, from any thread: the right to complete the task.
    bool TryClaim() { return !_claimed.exchange(true); }
    // Records the fault; Publish makes it known.
    void SetFault(std::exception_ptr exception) {
        _exception = std::move(exception);
        _status = Status::Faulted;
    }
    // Resumes every awaiter inline, in the order they awaited, and reports a forgotten fault.
    void Publish();
    // Resumes `waiting` once the task completes.
    void AddContinuation(std::coroutine_handle<> waiting) { _continuations.push_back(waiting); }
    // Forgets an awaiter that is being destroyed before the task completed.
    void RemoveContinuation(std::coroutine_handle<> waiting);
    // Marks the end of a chain: a fault, now or later, is logged once.
    void MarkForgotten();
    // "[Task] Result read before the task completed".
    static void LogResultReadTooEarly();

protected:
    enum class Status : std::uint8_t { Pending, Succeeded, Faulted };

    void ReportForgottenFault();

    Status _status = Status::Pending;
    bool _forgotten = false;
    bool _faultReported = false;
    std::atomic<bool> _claimed{false};
    std::exception_ptr _exception;
    std::vector<std::coroutine_handle<>> _continuations;
};

template <typename T>
class TaskState final : public TaskStateBase {
public:
    template <typename U>
    void SetValue(U&& value) {
        _value.emplace(std::forward<U>(value));
        _status = Status::Succeeded;
    }
    const T& Value() const { return *_value; }
    T& Value() { return *_value; }

private:
    std::optional<T> _value;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    void SetValue() { _status = Status::Succeeded; }
};

// Links every task frame into the scheduler's list, so that a frame suspended on something that
// never completes can still be destroyed by TaskScheduler::Reset.
class TaskPromiseBase {
public:
    TaskPromiseBase() { TaskScheduler::Link(this); }
    ~TaskPromiseBase() { TaskScheduler::Unlink(this); }
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    // Eager: the body runs at once, up to its first suspension.
    std::suspend_never initial_suspend() const noexcept { return {}; }

protected:
    friend class TaskScheduler;
    std::coroutine_handle<> _self;
    TaskPromiseBase* _previous = nullptr;
    TaskPromiseBase* _next = nullptr;
};

template <typename T>
class TaskPromiseCommon : public TaskPromiseBase {
public:
    // The frame frees itself at its end, then the awaiters resume from the shared state.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> self) const noexcept {
            std::shared_ptr<TaskState<T>> state = std::move(self.promise()._state);
            self.destroy();
            state->Publish();
        }
        void await_resume() const noexcept {}
    };

    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() { _state->SetFault(std::current_exception()); }

    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
};

template <typename T>
class TaskPromise final : public TaskPromiseCommon<T> {
public:
    Task<T> get_return_object();
    template <typename U = T>
        requires std::convertible_to<U&&, T>
    void return_value(U&& value) {
        this->_state->SetValue(std::forward<U>(value));
    }
};

template <>
class TaskPromise<void> final : public TaskPromiseCommon<void> {
public:
    Task<void> get_return_object();
    void return_void() { _state->SetValue(); }
};

// `co_await task`: resumes inline when the task completes; returns its value or rethrows its fault.
template <typename T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}
    TaskAwaiter(TaskAwaiter&& other) noexcept
        : _state(std::move(other._state)), _waiting(std::exchange(other._waiting, {})) {}
    TaskAwaiter& operator=(TaskAwaiter&&) = delete;
    // An awaiter destroyed while waiting (its frame destroyed by a reset) takes itself off the list.
    ~TaskAwaiter() {
        if (_waiting && _state) _state->RemoveContinuation(_waiting);
    }

    bool await_ready() const noexcept { return !_state || _state->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> waiting) {
        _waiting = waiting;
        _state->AddContinuation(waiting);
    }
    T await_resume() {
        _waiting = {};
        if (!_state) {
            if constexpr (!std::is_void_v<T>) return T{};
            else return;
        }
        if (_state->IsFaulted()) std::rethrow_exception(_state->Exception());
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_copy_constructible_v<T>) return _state->Value();
            else return std::move(_state->Value());
        }
    }

private:
    std::shared_ptr<TaskState<T>> _state;
    std::coroutine_handle<> _waiting;
};

// An asynchronous operation resumed on the main thread; the return type of task coroutines.
// A task coroutine starts at once and runs synchronously up to its first suspension. Its frame
// lives until the body ends, whether or not anyone holds or awaits the Task: copies share one
// state. `co_await task` resumes the awaiter when the task completes: inline (synchronously)
// when it completes on the main thread, from TaskScheduler::RunContinuations when a completion
// source was completed on another thread. A fault is kept: IsFaulted() answers true and awaiting
// or Result() rethrows it. A default-made Task is already completed, with a default value.
template <typename T>
class Task {
public:
    using promise_type = TaskPromise<T>;

    Task() = default;

    // True once the task succeeded or faulted.
    bool IsCompleted() const { return !_state || _state->IsCompleted(); }
    // True when the task ended with an exception.
    bool IsFaulted() const { return _state && _state->IsFaulted(); }
    // The fault, or null.
    std::exception_ptr Exception() const { return _state ? _state->Exception() : nullptr; }
    // The value of a succeeded task; rethrows the fault of a faulted one. Read before completion,
    // logs an error and returns a default value.
    T Result() const;
    // Ends a chain here: if the task faults (already or later), "[Task] Unhandled exception: ..."
    // is logged once.
    void Forget() {
        if (_state) _state->MarkForgotten();
    }

    TaskAwaiter<T> operator co_await() const noexcept { return TaskAwaiter<T>(_state); }

private:
    friend class TaskPromise<T>;
    friend class TaskCompletionSource<T>;
    explicit Task(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<TaskState<T>> _state;
};

// A task already completed with `value`.
template <typename T>
Task<T> FromResult(T value) {
    co_return value;
}

// A task already completed (as a default-made Task<void> is).
inline Task<void> CompletedTask() { return Task<void>(); }

template <typename T>
T Task<T>::Result() const {
    if (_state && _state->IsFaulted()) std::rethrow_exception(_state->Exception());
    if (_state && !_state->IsCompleted()) {
        TaskStateBase::LogResultReadTooEarly();
        if constexpr (std::is_void_v<T>) return;
        else if constexpr (std::is_default_constructible_v<T>) return T{};
        else throw std::logic_error("Task result read before the task completed");
    }
    if constexpr (std::is_void_v<T>) {
        return;
    } else {
        if constexpr (std::is_default_constructible_v<T>) {
            if (!_state) return T{};
        }
        return _state->Value();
    }
}

template <typename T>
Task<T> TaskPromise<T>::get_return_object() {
    this->_self = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    this->_state->TryClaim();
    return Task<T>(this->_state);
}

inline Task<void> TaskPromise<void>::get_return_object() {
    _self = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
    _state->TryClaim();
    return Task<void>(_state);
}

} // namespace engine
