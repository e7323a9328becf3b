#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class DiContainer;
class Transform;
} // namespace engine

namespace game {

class IService;
class IModule;

// The types that the boot lists may name, found by their full names. Filled at start-up by
// explicit registration (no symbol lookup): each entry records whether the type is a service or a
// module and its static initialiser, when it has one.
class BootTypeRegistry {
public:
    using ServiceInitializer = void (*)(engine::DiContainer&, engine::Transform*);
    using ModuleInitializer = void (*)(engine::DiContainer&);

    struct Entry {
        std::string fullName;
        bool isService = false;
        bool isModule = false;
        ServiceInitializer initializeService = nullptr;
        ModuleInitializer initializeModule = nullptr;
    };

    template <typename T>
    static void Register(const std::string& fullName) {
        Entry entry;
        entry.fullName = fullName;
        entry.isService = std::is_base_of_v<IService, T>;
        entry.isModule = std::is_base_of_v<IModule, T>;
        if constexpr (requires(engine::DiContainer& c, engine::Transform* t) { T::InitializeService(c, t); }) {
            entry.initializeService = &T::InitializeService;
        }
        if constexpr (requires(engine::DiContainer& c) { T::InitializeModule(c); }) {
            entry.initializeModule = &T::InitializeModule;
        }
        Entries()[fullName] = entry;
    }

    // The entry with this full name, or null.
    static const Entry* Find(const std::string& fullName);
    // Every registered type, ordered by full name.
    static std::vector<Entry> All();

private:
    static std::map<std::string, Entry>& Entries();
};

} // namespace game
