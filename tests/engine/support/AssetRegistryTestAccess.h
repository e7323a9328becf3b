#pragma once

#include "engine/assets/AssetRegistry.h"

namespace engine {

// What tests do to the asset registry that a run never does.
struct AssetRegistryTestAccess {
    // Destroys every loaded asset and forgets failures; type registrations stay. Any pointer to an
    // asset dangles afterwards.
    static void Clear() { AssetRegistry::Clear(); }
};

} // namespace engine
