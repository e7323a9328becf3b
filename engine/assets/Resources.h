#pragma once

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

namespace engine {

// Loading by name from the assets' "Resources" folder: Load<T>("Infrastructure/StateTransitionHolder")
// reads <root>/Resources/Infrastructure/StateTransitionHolder.json. Other kinds of things (prefabs)
// are answered by a provider that their system registers for their type.
class Resources {
public:
    template <typename T>
    using Provider = std::function<T*(const std::string& name)>;

    // The asset or provided object named `name`, or null. For an asset type the file comes first and
    // the provider (if any) answers when there is no file; a missing name logs at Debug only, a
    // broken file logs its Error.
    template <typename T>
    static T* Load(const std::string& name) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            const std::string path = std::string(FOLDER) + "/" + name;
            if (AssetRegistry::Exists(path)) return AssetRegistry::Load<T>(path);
        }
        if (const Provider<T>* provider = FindProvider<T>()) {
            if (T* provided = (*provider)(name)) return provided;
        }
        Log::Debug("[Resources] nothing named '{}'", name);
        return nullptr;
    }

    // Makes `provider` answer Load<T> for names without a file; an empty function removes it.
    template <typename T>
    static void SetProvider(Provider<T> provider) {
        auto& providers = Providers();
        if (!provider) {
            providers.erase(std::type_index(typeid(T)));
            return;
        }
        providers[std::type_index(typeid(T))] = std::make_shared<Provider<T>>(std::move(provider));
    }

    // The provider set for T, or null.
    template <typename T>
    static const Provider<T>* FindProvider() {
        auto& providers = Providers();
        auto it = providers.find(std::type_index(typeid(T)));
        return it == providers.end() ? nullptr : static_cast<const Provider<T>*>(it->second.get());
    }

    static constexpr const char* FOLDER = "Resources";

private:
    static std::map<std::type_index, std::shared_ptr<void>>& Providers() {
        static std::map<std::type_index, std::shared_ptr<void>> providers;
        return providers;
    }
};

} // namespace engine
