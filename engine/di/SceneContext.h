#pragma once

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"

#include <memory>

namespace engine {

class Scene;

// The container of one scene: when the scene is built, a child of the project container is made,
// the MonoInstallers on this object and its children install into it, and every object of the
// scene is injected, all before any of them wakes. Disposed with the scene.
class SceneContext : public Component {
public:
    DiContainer* Container() const { return _container.get(); }

    // The scene manager's injector: runs the project context and the scene context found among the
    // scene's root objects, then injects the scene's objects.
    static void InjectScene(Scene& scene);

protected:
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    std::unique_ptr<DiContainer> _container;
};

// The container that lives for the whole run. The first scene holding a ProjectContext installs
// its MonoInstallers into the project container; its object is kept across scene loads, and
// prefabs that project bindings instantiate go under it.
class ProjectContext : public Component {
public:
    // The project container (made on first use).
    static DiContainer& Container();
    // Disposes the project container (end of run, tests).
    static void Reset();

protected:
    bool WantsUpdate() const override { return false; }

private:
    friend class SceneContext;
    void Install();
    bool _installed = false;
};

} // namespace engine
