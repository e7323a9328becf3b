#pragma once

#include "engine/scene/Prefab.h"

namespace engine {

// What tests do to the prefab registry that a run never does.
struct PrefabTestAccess {
    // Forgets every registered prefab.
    static void Clear() { Prefab::Clear(); }
};

} // namespace engine
