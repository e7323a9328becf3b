#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Owns every GameObject and runs the component hooks: the update phases of a frame, the held
// back wake-up of trees under construction, and deferred destruction.
class World {
public:
    static World& Instance();
    // Destroys every object at once (OnDisable/OnDestroy run) and forgets every scene; for tests
    // and for shutting down.
    static void Reset();

    // Where new root objects go: the scene being built, else the active scene.
    Scene* TargetScene() const;
    void SetBuildScene(Scene* scene) { _buildScene = scene; }
    void SetActiveScene(Scene* scene) { _activeScene = scene; }
    Scene* activeScene() const { return _activeScene; }
    // The scene that holds objects kept across loads.
    Scene* PersistentScene() { return &_persistentScene; }

    // Runs pending Start calls, then Update of every enabled component, in creation order.
    void RunUpdate();
    void RunLateUpdate();
    // Frees everything Destroy was asked for this frame.
    void FlushDestroyed();

    // Destroys every root object of the scene (deferred, like Destroy).
    void DestroySceneObjects(const Scene* scene);
    std::vector<GameObject*> RootObjectsOf(const Scene* scene) const;
    std::size_t ObjectCount() const { return _objects.size() - _objectHoles; }

    // While a scope is open, new objects do not wake; when the outermost closes, they wake:
    // Awake of all, then OnEnable of all, in creation order.
    class ConstructionScope {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };
    bool IsConstructing() const { return _constructionDepth > 0; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    static void RunHook(Component* component, const char* hook, void (Component::*method)());
    // Runs the hook on every started, enabled component of the list, in order.
    static void RunHookOn(UpdateList& list, const char* hook, void (Component::*method)(), bool Component::*isEmpty);
    GameObject* Adopt(std::unique_ptr<GameObject> object);
    void OnComponentAttached(Component* component);
    void WakeTree(GameObject* object);
    void CollectWake(GameObject* object, std::vector<Component*>& awake, std::vector<Component*>& enable);
    void DeactivateTree(GameObject* object);
    void EnableComponent(Component* component);
    void DisableComponent(Component* component);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void WakePendingConstruction();
    // Close the gaps that destruction leaves in the object list, keeping its order.
    void CompactObjects();

    std::vector<std::unique_ptr<GameObject>> _objects;
    UpdateList _updates{&Component::_updateSlot};
    UpdateList _lateUpdates{&Component::_lateUpdateSlot};
    // Destroyed objects leave empty slots until the end of the flush, so that each destruction
    // costs the same however many objects there are.
    std::size_t _objectHoles = 0;
    std::vector<Component*> _startQueue;
    std::vector<Component*> _starting;
    std::vector<Ref<GameObject>> _constructed;
    // Lists reused by WakeTree, one set per nesting level (an Awake or OnEnable may activate more).
    struct WakeLists {
        std::vector<Component*> awake;
        std::vector<Component*> enable;
        std::vector<Ref<Component>> enableRefs;
    };
    std::vector<std::unique_ptr<WakeLists>> _wakeLists;
    std::size_t _wakeDepth = 0;
    std::vector<Ref<GameObject>> _destroyQueue;
    std::vector<Ref<Component>> _componentDestroyQueue;
    int _constructionDepth = 0;
    Scene* _buildScene = nullptr;
    Scene* _activeScene = nullptr;
    Scene _persistentScene{"DontDestroyOnLoad", -1};
};

} // namespace engine
