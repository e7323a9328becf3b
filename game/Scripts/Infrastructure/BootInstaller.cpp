/*
 * Turns the two stored type lists into container bindings during boot. Entries are looked up by
 * full name in BootTypeRegistry, and the found type's own static initialiser, reached through
 * TypeInitializer, does the binding. Types must therefore be registered before InstallBindings
 * runs; an entry that cannot be resolved is logged and skipped, and the rest still install.
 */
#include "game/Scripts/Infrastructure/BootInstaller.h"

#include "game/Scripts/Infrastructure/TypeInitializer.h"

#include "engine/log/Log.h"

namespace game {

void BootInstaller::InstallBindings(engine::DiContainer& container) {
    InstallServices(container);
    InstallModules(container);
}

void BootInstaller::InstallServices(engine::DiContainer& container) {
    if (!serviceSearcher) return;
    for (const ServiceInfo& info : serviceSearcher->itemInfos) {
        const BootTypeRegistry::Entry* type = BootTypeRegistry::Find(info.ItemFullName);
        // A registered type that is not a service is reported in the same way as an unknown name.
        if (!type || !type->isService) {
            engine::Log::Error("Cannot find type: {}", info.ToString());
            continue;
        }
        TypeInitializer::InitializeService(*type, container, transform());
    }
}

void BootInstaller::InstallModules(engine::DiContainer& container) {
    if (!moduleSearcher) return;
    for (const ModuleInfo& info : moduleSearcher->itemInfos) {
        const BootTypeRegistry::Entry* type = BootTypeRegistry::Find(info.ItemFullName);
        if (!type || !type->isModule) {
            engine::Log::Error("Cannot find type: {}", info.ToString());
            continue;
        }
        TypeInitializer::InitializeModule(*type, container);
    }
}

} // namespace game
