#pragma once

#include "engine/async/Task.h"

namespace game {

// One outside service's start-up in the toolkit's start-up list.
class ISDKInit {
public:
    virtual ~ISDKInit() = default;
    // Starts the service; runs synchronously up to its first wait.
    virtual engine::Task<void> InitializeAsync() = 0;
    // Called once the start task has completed.
    virtual void DebugInitilize() = 0;
    // The class name, for the start-up log.
    virtual const char* TypeName() const = 0;
};

} // namespace game
