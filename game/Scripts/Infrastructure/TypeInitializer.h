#pragma once

#include "game/Scripts/Infrastructure/BootTypeRegistry.h"

namespace game {

// Calls a listed type's static initialiser.
class TypeInitializer {
public:
    // Calls the type's InitializeService; logs and returns when it has none.
    static void InitializeService(const BootTypeRegistry::Entry& type, engine::DiContainer& container, engine::Transform* parent);
    // Calls the type's InitializeModule; logs and returns when it has none.
    static void InitializeModule(const BootTypeRegistry::Entry& type, engine::DiContainer& container);
};

} // namespace game
