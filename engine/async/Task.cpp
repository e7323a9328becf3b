/*
 * Finishes a task once its value or fault is stored: Publish reports a forgotten fault, then
 * resumes the awaiters on the caller's stack.
 */
#include "engine/async/Task.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

void TaskStateBase::Publish() {
    if (_status == Status::Faulted) ReportForgottenFault();
    std::vector<std::coroutine_handle<>> continuations;
    // The loop runs over a local list, since a resumed coroutine may change the member.
    continuations.swap(_continuations);
    for (std::coroutine_handle<> continuation : continuations) continuation.resume();
}

void TaskStateBase::RemoveContinuation(std::coroutine_handle<> waiting) {
    auto it = std::find(_continuations.begin(), _continuations.end(), waiting);
    if (it != _continuations.end()) _continuations.erase(it);
}

void TaskStateBase::MarkForgotten() {
    _forgotten = true;
    if (_status == Status::Faulted) ReportForgottenFault();
}

void TaskStateBase::ReportForgottenFault() {
    // Forget and the fault can come in either order, so both paths call this and the flags let one
    // log through. The exception stays stored for later awaiters.
    if (!_forgotten || _faultReported) return;
    _faultReported = true;
    try {
        std::rethrow_exception(_exception);
    } catch (const std::exception& exception) {
        Log::Error("[Task] Unhandled exception: {}", exception.what());
    } catch (...) {
        Log::Error("[Task] Unhandled exception: (not a std::exception)");
    }
}

void TaskStateBase::LogResultReadTooEarly() {
    Log::Error("[Task] Result read before the task completed; a default value is returned");
}

} // namespace engine
