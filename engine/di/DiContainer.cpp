/*
 * Stores bindings, finds those matching a type and id, and makes, shares and tears down their
 * objects. A resolve climbs from the asking container through its parents to the first one with a
 * match. Produce then runs on the container holding that binding, so dependencies are looked up
 * from there and the object is owned there. Objects travel as void* to their concrete type until
 * the binding's upcast turns them into the requested contract.
 */
#include "engine/di/DiContainer.h"

#include "engine/core/GameObject.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/TypeName.h"
#include "engine/scene/Prefab.h"

#include <algorithm>

namespace engine {

namespace {

std::string Describe(std::type_index type, const BindingId& id) {
    if (id.IsNone()) return TypeName(type);
    return TypeName(type) + " with id " + id.ToString();
}

// Contract types are compared exactly: a base class of the concrete type matches only if it was
// bound too. `upcast` may be null when only the answer matters, and is left untouched without a
// match.
bool Matches(const DiContainer::Binding& binding, std::type_index type, const BindingId& id,
             void* (**upcast)(void*)) {
    if (!(binding.id == id)) return false;
    for (const auto& contract : binding.contracts) {
        if (contract.type == type) {
            if (upcast) *upcast = contract.upcast;
            return true;
        }
    }
    return false;
}

} // namespace

DiContainer::~DiContainer() { Dispose(); }

std::unique_ptr<DiContainer> DiContainer::CreateChild() {
    auto child = std::make_unique<DiContainer>();
    if (_disposed) {
        Log::Error("[DiContainer] CreateChild on a disposed container; the child has no parent");
        return child;
    }
    child->_parent = this;
    _children.push_back(child.get());
    return child;
}

void DiContainer::Dispose() {
    if (_disposed) return;
    // Set before anything is torn down, so a nested Dispose returns at once and objects being
    // disposed can no longer resolve from here.
    _disposed = true;
    std::vector<DiContainer*> children;
    // Each child erases itself from its parent's _children while disposing; the swap keeps that
    // from changing the list being walked.
    children.swap(_children);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->Dispose();
        (*it)->_parent = nullptr;
    }
    std::vector<Owned> owned;
    owned.swap(_owned);
    // Two passes: every IDisposable is disposed before anything is freed, so a Dispose may still
    // use other objects owned here.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        if (!it->asDisposable) continue;
        if (IDisposable* disposable = it->asDisposable(it->object)) disposable->Dispose();
    }
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) it->destroy(it->object);
    _bindings.clear();
    if (_parent) {
        std::erase(_parent->_children, this);
        _parent = nullptr;
    }
}

DiContainer::Binding* DiContainer::AddBinding() {
    if (_disposed) Log::Error("[DiContainer] Bind on a disposed container; the binding is never used");
    // Held by pointer so that a record keeps its address when the vector grows; binders and a
    // running Produce refer to it.
    _bindings.push_back(std::make_unique<Binding>());
    return _bindings.back().get();
}

void DiContainer::Install(Installer& installer) {
    if (_disposed) {
        Log::Error("[DiContainer] Install on a disposed container; nothing installed");
        return;
    }
    installer.InstallBindings(*this);
}

void DiContainer::InstallFrom(GameObject* root) {
    if (!root) return;
    for (MonoInstaller* installer : root->GetComponentsInChildren<MonoInstaller>(true)) Install(*installer);
}

void DiContainer::ResolveNonLazy() {
    // By index: making an object may add bindings.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = *_bindings[i];
        if (!binding.nonLazy || binding.nonLazyDone) continue;
        // Marked before making, so a nested call skips it; a failed binding is not tried again by
        // later calls.
        binding.nonLazyDone = true;
        Produce(binding);
    }
}

void* DiContainer::ResolveRaw(std::type_index type, const BindingId& id, bool required) {
    if (_disposed) {
        Log::Error("[DiContainer] Resolve of {} on a disposed container", Describe(type, id));
        return nullptr;
    }
    for (DiContainer* container = this; container; container = container->_parent) {
        Binding* match = nullptr;
        void* (*upcast)(void*) = nullptr;
        int count = 0;
        for (const auto& binding : container->_bindings) {
            void* (*candidateUpcast)(void*) = nullptr;
            if (!Matches(*binding, type, id, &candidateUpcast)) continue;
            if (count++ == 0) {
                match = binding.get();
                upcast = candidateUpcast;
            }
        }
        // The nearest container with a match decides: if making its object fails, the answer is
        // null and the parents are not asked.
        if (!match) continue;
        if (count > 1) Log::Error("[DiContainer] {} bindings for {}; using the first (ResolveAll answers all)", count, Describe(type, id));
        void* concrete = container->Produce(*match);
        return concrete ? upcast(concrete) : nullptr;
    }
    if (required) Log::Error("[DiContainer] No binding for {}", Describe(type, id));
    return nullptr;
}

void DiContainer::ResolveAllRaw(std::type_index type, const BindingId& id, std::vector<void*>& found) {
    if (_disposed) {
        Log::Error("[DiContainer] ResolveAll of {} on a disposed container", Describe(type, id));
        return;
    }
    for (DiContainer* container = this; container; container = container->_parent) {
        // By index, because Produce runs inside the loop and may add bindings. Objects that could
        // not be made are left out of the result.
        for (std::size_t i = 0; i < container->_bindings.size(); ++i) {
            Binding& binding = *container->_bindings[i];
            void* (*upcast)(void*) = nullptr;
            if (!Matches(binding, type, id, &upcast)) continue;
            if (void* concrete = container->Produce(binding)) found.push_back(upcast(concrete));
        }
    }
}

// Only looks at the records and makes nothing, so true does not promise that a resolve will
// succeed.
bool DiContainer::HasBindingOf(std::type_index type, const BindingId& id) const {
    for (const DiContainer* container = this; container; container = container->_parent) {
        for (const auto& binding : container->_bindings) {
            if (Matches(*binding, type, id, nullptr)) return true;
        }
    }
    return false;
}

void* DiContainer::Produce(Binding& binding) {
    if (binding.single && binding.hasInstance) return binding.instance;
    if (!binding.create) {
        Log::Error("[DiContainer] No way to make {}: bind it FromInstance, FromFactory or FromConstructor", TypeName(binding.concrete));
        return nullptr;
    }
    // If A needs B and B needs A, the inner request for A ends here: B is built with a null A, and
    // then A is finished with that B.
    if (binding.creating) {
        Log::Error("[DiContainer] Circular dependency while making {}; answering null", TypeName(binding.concrete));
        return nullptr;
    }
    binding.creating = true;
    void* made = binding.create(*this);
    binding.creating = false;
    // A failure is not remembered, so even a single binding tries again on the next resolve.
    if (!made) return nullptr;
    // Recorded after create returns, so dependencies owned here and made during it come earlier in
    // _owned. Reverse teardown therefore reaches the dependent object before them.
    if (binding.destroy) _owned.push_back(Owned{made, binding.destroy, binding.asDisposable});
    if (binding.single) {
        binding.instance = made;
        binding.hasInstance = true;
    }
    return made;
}

void DiContainer::Inject(Component* component) {
    if (component) component->InjectDependencies(*this);
}

void DiContainer::InjectGameObject(GameObject* root) {
    if (!root) return;
    // Snapshots: injection may add components or children.
    std::vector<Ref<Component>> components;
    for (Component* component : root->GetComponents<Component>()) components.emplace_back(component);
    // A component destroyed by an earlier injection answers null here, which Inject ignores.
    for (const Ref<Component>& component : components) Inject(component.Get());
    std::vector<Ref<GameObject>> children;
    // Taken after this object's own components are injected, so children they added are included.
    for (Transform* child : root->transform()->children()) children.emplace_back(child->gameObject());
    for (const Ref<GameObject>& child : children) InjectGameObject(child.Get());
}

GameObject* DiContainer::InstantiatePrefab(const std::string& prefabName, Transform* parent) {
    // Falls back to the default parent; if that is unset or destroyed, the parent stays null.
    if (!parent) parent = DefaultParent();
    return Prefab::InstantiateWith(prefabName, parent, *this);
}

// Only logs; ComponentInNewPrefab destroys the instance right after.
void DiContainer::LogPrefabWithoutComponent(const std::string& prefabName, std::type_index type) const {
    Log::Error("[DiContainer] Prefab {} has no {}; the instance is destroyed", prefabName, TypeName(type));
}

// Only warns; the caller goes on with a null parent, which InstantiatePrefab replaces by the
// default parent if there is one.
void DiContainer::LogDeadPrefabParent(const std::string& prefabName) const {
    Log::Warning("[DiContainer] The parent for prefab {} was destroyed; instantiating at the scene root", prefabName);
}

} // namespace engine
