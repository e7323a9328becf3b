/*
 * Keeps a process-wide map from names to builder functions and runs them on request. Both
 * instantiate calls go through Build, which differs only in whether a container is passed.
 * Failures are logged and answered with null.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

#include <unordered_map>

namespace engine {

namespace {

std::unordered_map<std::string, Prefab::Builder>& Registry() {
    // Constructed on first use, so registering from another file's static initialiser works
    // whatever the initialisation order.
    static std::unordered_map<std::string, Prefab::Builder> registry;
    return registry;
}

} // namespace

void Prefab::Register(const std::string& name, Builder builder) {
    if (!builder) {
        Log::Error("[Prefab] Empty builder for {}; not registered", name);
        return;
    }
    auto& registry = Registry();
    if (registry.contains(name)) Log::Warning("[Prefab] {} registered again; the new builder replaces the old", name);
    registry[name] = std::move(builder);
}

bool Prefab::Exists(const std::string& name) { return Registry().contains(name); }

GameObject* Prefab::Instantiate(const std::string& name, Transform* parent) { return Build(name, parent, nullptr); }

GameObject* Prefab::InstantiateWith(const std::string& name, Transform* parent, DiContainer& container) {
    return Build(name, parent, &container);
}

void Prefab::Clear() { Registry().clear(); }

GameObject* Prefab::Build(const std::string& name, Transform* parent, DiContainer* container) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("[Prefab] Unknown prefab: {}", name);
        return nullptr;
    }
    // A copy: the builder may register or instantiate other prefabs.
    Builder builder = it->second;
    // Stays open until Build returns, so the injection below still comes before this scope closes.
    World::ConstructionScope scope;
    GameObject* root = builder(parent);
    if (!root) {
        Log::Error("[Prefab] The builder of {} made no object", name);
        return nullptr;
    }
    // Runs only for a non-null root; a nested Instantiate passes no container and leaves injection
    // to the outer call.
    if (container) container->InjectGameObject(root);
    return root;
}

} // namespace engine
