#pragma once

#include "engine/signals/Signal.h"

#include <memory>

namespace engine {

// The progress of a scene load or unload that runs over several frames. Shared by the caller and
// the scene manager; `completed` is raised once, on the main thread, when the work is done.
class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _isDone; }
    // True when the operation could not run (an unknown scene); it is then done at once.
    bool failed() const { return _failed; }
    Signal<AsyncOperation&> completed;

    void SetProgress(float progress) { _progress = progress; }
    void Complete(bool failed);

private:
    float _progress = 0.0f;
    bool _isDone = false;
    bool _failed = false;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

} // namespace engine
