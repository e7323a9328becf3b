#pragma once

#include <functional>
#include <string>

namespace engine {

class DiContainer;
class GameObject;
class Transform;

// The registry of prefabs: named builder functions that create a GameObject tree
// ("Infrastructure/LoadingScreen", "Snake/BotSnake"). Instantiating runs the builder inside a
// World::ConstructionScope, so the tree wakes (Awake, then OnEnable) only once it is complete
// (and injected, with InstantiateWith); inside an outer scope it wakes when that one closes.
// A builder that nests another prefab uses Instantiate: the outer injection covers the nested tree.
class Prefab {
public:
    using Builder = std::function<GameObject*(Transform* parent)>;

    // Registers (or replaces, with a warning) the builder for `name`; an empty builder is refused.
    static void Register(const std::string& name, Builder builder);
    static bool Exists(const std::string& name);
    // Builds the prefab under `parent` without injection; the root, or null (and
    // "[Prefab] Unknown prefab: <name>") for an unknown name.
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
    // Builds the prefab under `parent` and injects the new tree with `container` before it wakes;
    // the root, or null as for Instantiate.
    static GameObject* InstantiateWith(const std::string& name, Transform* parent, DiContainer& container);

private:
    friend struct PrefabTestAccess;

    // Forgets every registered prefab (a run never does this).
    static void Clear();

    static GameObject* Build(const std::string& name, Transform* parent, DiContainer* container);
};

} // namespace engine
