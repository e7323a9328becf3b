/*
 * Finishes an operation once; its state is final before handlers run.
 */
#include "engine/scene/AsyncOperation.h"

namespace engine {

void AsyncOperation::Complete(bool failed) {
    if (_isDone) return;
    _failed = failed;
    _isDone = true;
    if (!failed) _progress = 1.0f;
    completed.Invoke(*this);
}

} // namespace engine
