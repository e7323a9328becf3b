#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "engine/log/Log.h"

#include <exception>
#include <vector>

namespace engine {

namespace whenany {

// Completes `winner` with `index` once `task` completes (succeeded or faulted).
template <typename T>
Task<void> SignalOnCompletion(Task<T> task, TaskCompletionSource<int> winner, int index) {
    try {
        co_await task;
    } catch (...) {
        // The fault stays with `task`; WhenAny only answers which one ended first.
    }
    winner.TrySetResult(index);
}

template <typename T>
Task<void> IgnoreValue(Task<T> task) {
    co_await task;
}

} // namespace whenany

// A task that completes with the index of the first of `tasks` to complete, succeeded or faulted
// (the lowest index when several are already complete); it never faults itself. With no tasks it
// logs and completes with -1.
template <typename T>
Task<int> WhenAny(const std::vector<Task<T>>& tasks) {
    if (tasks.empty()) {
        Log::Error("[Task] WhenAny was given no tasks; it completes with -1");
        return FromResult(-1);
    }
    TaskCompletionSource<int> winner;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (winner.Task().IsCompleted()) break;
        whenany::SignalOnCompletion(tasks[i], winner, static_cast<int>(i));
    }
    return winner.Task();
}

// As WhenAny over a list, for tasks of any value types.
template <typename... Ts>
    requires(sizeof...(Ts) > 0)
Task<int> WhenAny(const Task<Ts>&... tasks) {
    return WhenAny(std::vector<Task<void>>{whenany::IgnoreValue(tasks)...});
}

// A task that completes once every one of `tasks` completed; if any faulted, it then faults with
// the first fault in list order.
template <typename T>
Task<void> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr firstFault;
    for (const Task<T>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstFault) firstFault = std::current_exception();
        }
    }
    if (firstFault) std::rethrow_exception(firstFault);
}

// As WhenAll over a list, for tasks of any value types.
template <typename... Ts>
    requires(sizeof...(Ts) > 0)
Task<void> WhenAll(const Task<Ts>&... tasks) {
    return WhenAll(std::vector<Task<void>>{whenany::IgnoreValue(tasks)...});
}

} // namespace engine
