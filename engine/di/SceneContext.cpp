/*
 * Wires scene objects to containers on two levels: a shared project container, and a child of it
 * for the scene. InjectScene installs the project contexts found on the roots first, then fills
 * the child from the first scene context and injects the roots from it. Without a scene context it
 * stops after the project step.
 */
#include "engine/di/SceneContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
std::unique_ptr<DiContainer>& ProjectStorage() {
    static std::unique_ptr<DiContainer> container;
    return container;
}
} // namespace

DiContainer& ProjectContext::Container() {
    auto& container = ProjectStorage();
    if (!container) container = std::make_unique<DiContainer>();
    return *container;
}

void ProjectContext::Reset() { ProjectStorage().reset(); }

void ProjectContext::Install() {
    if (_installed) return;
    // Set before the work, so a repeated call returns at once instead of installing the bindings
    // twice.
    _installed = true;
    DiContainer& container = Container();
    GameObject::DontDestroyOnLoad(gameObject());
    container.SetDefaultParent(transform());
    container.InstallFrom(gameObject());
    container.ResolveNonLazy();
    container.InjectGameObject(gameObject());
}

void SceneContext::InjectScene(Scene& scene) {
    const std::vector<GameObject*> roots = scene.GetRootGameObjects();
    for (GameObject* root : roots) {
        if (auto* project = root->GetComponent<ProjectContext>()) project->Install();
    }
    SceneContext* context = nullptr;
    for (GameObject* root : roots) {
        if ((context = root->GetComponent<SceneContext>())) break;
    }
    if (!context) return;
    context->_container = ProjectContext::Container().CreateChild();
    DiContainer& container = *context->_container;
    container.InstallFrom(context->gameObject());
    container.ResolveNonLazy();
    // The roots are read again, since the installs above can change which objects the scene holds.
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (!root->GetComponent<ProjectContext>()) container.InjectGameObject(root);
    }
}

void SceneContext::OnDestroy() {
    // Container() still returns the container while Dispose runs; reset then frees it.
    if (_container) _container->Dispose();
    _container.reset();
}

} // namespace engine
