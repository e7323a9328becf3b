#include "game/WexoToolKit/Initialization/FinalizationStep.h"

#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"

#include "engine/async/NextFrame.h"

namespace game {

engine::Task<bool> FinalizationStep::Execute() {
    // The chain's earlier steps wait for outside services over several frames; this edition
    // completes on the next frame.
    co_await engine::NextFrame();
    _context->IsInitializeCompleted = true;
    _context->InitializeInvoke();
    co_return true;
}

} // namespace game
