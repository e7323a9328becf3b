/*
 * Ties game objects to the World, which owns them and runs their hooks. Creation hands the object
 * over, attaches its transform, and only then sets the parent. Destroy merely queues, leaving the
 * freeing to the World. Activation changes reach the World only when the state in the hierarchy
 * really changes.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ComponentChanges.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) { return CreateWith<Transform>(std::move(name), parent); }

GameObject* GameObject::Adopt(std::string name) {
    World& world = World::Instance();
    GameObject* object = world.Adopt(std::make_unique<GameObject>(std::move(name)));
    object->_scene = world.TargetScene();
    object->_awaitingWake = world.IsConstructing();
    return object;
}

void GameObject::FinishCreate(Transform* parent) {
    if (parent) _transform->SetParent(parent, false);
}

void GameObject::Destroy(GameObject* object) {
    // The flag makes repeated requests harmless: an object enters the queue once through here.
    if (!object || object->_destroying) return;
    World& world = World::Instance();
    world._destroyQueue.push_back(object);
    object->_destroying = true;
}

void GameObject::Destroy(Component* component) {
    if (!component || component->_destroyed) return;
    // Hierarchy walks go through the transform, so an object cannot lose it and live on.
    if (dynamic_cast<Transform*>(component)) {
        Log::Warning("[GameObject] A Transform cannot be destroyed on its own; destroy its GameObject instead");
        return;
    }
    World::Instance()._componentDestroyQueue.push_back(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->_transform->parent()) {
        Log::Warning("[GameObject] DontDestroyOnLoad only works for root objects: {}", object->_name);
        return;
    }
    object->_scene = World::Instance().PersistentScene();
}

Scene* GameObject::scene() const {
    // Only the root's scene counts. A child's own field may be out of date, as DontDestroyOnLoad
    // changes the root alone.
    const GameObject* root = this;
    while (root->_transform && root->_transform->parent()) root = root->_transform->parent()->gameObject();
    return root->_scene;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* node = _transform; node; node = node->parent()) {
        if (!node->gameObject()->_activeSelf) return false;
    }
    return _activeSelf;
}

void GameObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    World& world = World::Instance();
    if (!active) {
        // Must be read before the flag is cleared, because afterwards the answer would be false
        // regardless and OnDisable would never be triggered.
        const bool wasActive = activeInHierarchy();
        _activeSelf = false;
        if (wasActive) world.DeactivateTree(this);
        return;
    }
    _activeSelf = true;
    // Under an inactive parent only the flag changes; the tree wakes when that parent is
    // activated.
    if (activeInHierarchy()) world.WakeTree(this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    // The first component of an object is its transform.
    raw->_transform = _transform ? _transform : dynamic_cast<Transform*>(raw);
    // The object's own transform pointer is still null while its first component attaches, as
    // CreateWith sets it after AddComponent returns.
    _components.push_back(std::move(component));
    ++ComponentChanges::s_count;
    // Told last, when the component is already listed and its back pointers are set.
    World::Instance().OnComponentAttached(raw);
}

} // namespace engine
