/*
 * Calls the static initialiser stored in a registry entry, or logs an error when there is none.
 * Registration records the interface a type derives from separately from its initialiser, so a
 * type can count as a service or module and still have a null pointer here. The return lets the
 * installer go on with its next entry.
 */
#include "game/Scripts/Infrastructure/TypeInitializer.h"

#include "engine/log/Log.h"

namespace game {

void TypeInitializer::InitializeService(const BootTypeRegistry::Entry& type, engine::DiContainer& container,
                                        engine::Transform* parent) {
    if (!type.initializeService) {
        engine::Log::Error("Cannot initialize service with type {}, cant find 'InitializeService' method", type.fullName);
        return;
    }
    type.initializeService(container, parent);
}

void TypeInitializer::InitializeModule(const BootTypeRegistry::Entry& type, engine::DiContainer& container) {
    if (!type.initializeModule) {
        engine::Log::Error("Cannot initialize module with type {}, cant find 'InitializeModule' method", type.fullName);
        return;
    }
    type.initializeModule(container);
}

} // namespace game
