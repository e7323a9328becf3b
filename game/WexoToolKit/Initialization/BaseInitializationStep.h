#pragma once

#include "engine/async/Task.h"

#include <memory>

namespace game {

class WexoToolKitContext;

// One step of the toolkit's start-up chain; every result goes into the shared context.
class BaseInitializationStep {
public:
    virtual ~BaseInitializationStep() = default;

    void SetContext(WexoToolKitContext* context) { _context = context; }
    // True lets the chain go on; false ends it.
    virtual engine::Task<bool> Execute() = 0;
    // The step's class name, for the start-up log.
    virtual const char* TypeName() const = 0;

    std::unique_ptr<BaseInitializationStep> NextStep;

    // How long a step waits for a manager to finish starting before it goes on without it.
    static constexpr int WAIT_TIMEOUT_MS = 30000;

protected:
    WexoToolKitContext* _context = nullptr;
};

} // namespace game
