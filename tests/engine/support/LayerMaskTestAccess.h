#pragma once

#include "engine/physics/LayerMask.h"

namespace engine {

// What tests do to the layer names that a run never does.
struct LayerMaskTestAccess {
    // Back to the built-in names only, so the next test names its layers afresh.
    static void ResetLayerNames() { LayerMask::ResetLayerNames(); }
};

} // namespace engine
