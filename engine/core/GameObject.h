#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// A named node of a scene with one Transform and an ordered list of components. Objects are
// owned by the World; Destroy defers freeing to the end of the frame.
class GameObject : public Object {
public:
    // Makes an active object with a Transform, owned by the World, in the scene that is being
    // built (else in the active scene), under `parent` when given.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The same, with a Transform of a derived kind (a RectTransform for interface objects).
    template <typename TTransform>
        requires std::is_base_of_v<Transform, TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
        GameObject* object = Adopt(std::move(name));
        object->_transform = object->AddComponent<TTransform>();
        object->FinishCreate(parent);
        return object;
    }
    // Asks for the object (and its children) to be destroyed at the end of the frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Keeps a root object when scenes are unloaded (it moves to the persistent scene).
    static void DontDestroyOnLoad(GameObject* object);

    explicit GameObject(std::string name); // use Create
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Transform* transform() const { return _transform; }
    Scene* scene() const;
    int layer() const { return _layer; }
    void SetLayer(int layer) {
        if (layer == _layer) return;
        _layer = layer;
        ++s_layerChanges;
    }
    // Counts the layer changes of every object, so that a copy of layers knows when to look again.
    static std::uint64_t layerChanges() { return s_layerChanges; }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }

    bool activeSelf() const { return _activeSelf; }
    // Active itself and every parent active.
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // True once Destroy has been asked for; the object is freed at the end of the frame.
    bool IsDestroying() const { return _destroying; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (component->_destroyed) continue;
            if (T* typed = dynamic_cast<T*>(component.get())) return typed;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (component->_destroyed) continue;
            if (T* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        }
        return found;
    }

    // Depth first, this object first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : _transform->children()) {
            if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // This object first, then each parent up to the root.
    template <typename T>
    T* GetComponentInParent() const {
        for (Transform* node = _transform; node; node = node->parent()) {
            if (T* found = node->gameObject()->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* typed : GetComponents<T>()) found.push_back(typed);
        for (Transform* child : _transform->children()) child->gameObject()->CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    static GameObject* Adopt(std::string name);
    void FinishCreate(Transform* parent);

    static inline std::uint64_t s_layerChanges = 0;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroying = false;
    bool _awaitingWake = false;
    Scene* _scene = nullptr;
    // Where the world keeps this object in its list of owned objects.
    std::size_t _worldIndex = 0;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

} // namespace engine
