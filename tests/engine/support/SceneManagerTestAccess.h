#pragma once

#include "engine/scene/SceneManager.h"

namespace engine {

// What tests do to the scene manager that a run never does.
struct SceneManagerTestAccess {
    // Unloads everything and forgets the registered builders and start-up hooks too.
    static void ClearRegistrations() { SceneManager::ClearRegistrations(); }
};

} // namespace engine
