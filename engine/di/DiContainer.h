#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/BindingId.h"
#include "engine/di/IDisposable.h"
#include "engine/di/InjectArgs.h"
#include "engine/di/Installer.h"
#include "engine/log/Log.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;
template <typename Concrete, typename... Contracts>
class DiBinder;

// The dependency-injection container. The project context (a container made with the default
// constructor) holds the services of the whole run; each scene gets a child made with
// CreateChild, and resolution falls back to the parent when the child has no binding.
//
// Bindings (see DiBinder for the fluent calls):
//   container.Bind<ISaveStore>().To<FileSaveStore>().FromConstructor<Settings*>().AsSingle();
//   container.BindInterfacesAndSelfTo<Wallet, IWallet>().AsSingle().NonLazy();
//   container.Bind<Transform>().WithId("SpawnRoot").FromInstance(spawnRoot->transform());
//
// Components receive their dependencies through Construct(...), called by InjectDependencies:
//   class Spawner : public engine::Component {
//   public:
//       ENGINE_INJECT_CONSTRUCT(engine::Component)
//       void Construct(IWallet* wallet, engine::Optional<IAnalytics> analytics) { ... }
//   };
//
// Ownership: objects made by FromNew, FromFactory, FromMethod and FromConstructor belong to the
// container that holds the binding; Dispose (or destruction) calls IDisposable::Dispose on them,
// then frees them, both in reverse creation order. FromInstance objects are never disposed or
// freed. Prefab instances (FromComponentInNewPrefab) belong to the World like every GameObject.
class DiContainer {
public:
    // The record of one binding; built through DiBinder, read by the container.
    struct Binding {
        struct Contract {
            std::type_index type;
            void* (*upcast)(void*);
        };
        std::vector<Contract> contracts;
        std::type_index concrete = typeid(void);
        BindingId id;
        std::function<void*(DiContainer&)> create; // answers a Concrete* (as void*), or null
        void (*destroy)(void*) = nullptr;          // null: the container does not own what it makes
        IDisposable* (*asDisposable)(void*) = nullptr;
        bool single = false;
        bool nonLazy = false;
        bool nonLazyDone = false;
        bool creating = false;
        bool hasInstance = false;
        void* instance = nullptr;
    };

    // A project context (no parent).
    DiContainer() = default;
    // Disposes the container (see Dispose).
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    // A child context (one per scene) that falls back to this one. The caller owns it; it must
    // not outlive this container's Dispose (Dispose disposes and detaches remaining children).
    std::unique_ptr<DiContainer> CreateChild();
    // The parent context, or null for the project context (and after the parent was disposed).
    DiContainer* parent() const { return _parent; }
    // Disposes children, then calls Dispose on owned IDisposable objects and frees every owned
    // object, both in reverse creation order; then forgets every binding. Safe to call twice.
    void Dispose();
    bool IsDisposed() const { return _disposed; }

    // Starts a binding for one or more contract types (the concrete type is the first until To).
    template <typename First, typename... Rest>
    DiBinder<First, First, Rest...> Bind();
    // Binds T itself and the listed interfaces to one T (one instance when AsSingle).
    template <typename T, typename... Interfaces>
    DiBinder<T, T, Interfaces...> BindInterfacesAndSelfTo();
    // Binds only the listed interfaces to one T.
    template <typename T, typename First, typename... Rest>
    DiBinder<T, First, Rest...> BindInterfacesTo();

    // Runs the installer's InstallBindings on this container.
    void Install(Installer& installer);
    template <typename TInstaller, typename... Args>
    void Install(Args&&... args) {
        TInstaller installer(std::forward<Args>(args)...);
        Install(installer);
    }
    // Installs every MonoInstaller in the tree (inactive ones too), parents first, in order.
    void InstallFrom(GameObject* root);
    // Makes every NonLazy binding of this container that was not made yet, in binding order;
    // call once the install step is complete (again after later installs).
    void ResolveNonLazy();

    // The object bound to T (with the id), from this context or a parent; null and an error log
    // "[DiContainer] No binding for <type>" when none. DiContainer itself resolves to this.
    template <typename T>
    T* Resolve(const BindingId& id = {}) { return Lookup<T>(id, true); }
    // Like Resolve, but null without a log line when there is no binding.
    template <typename T>
    T* TryResolve(const BindingId& id = {}) { return Lookup<T>(id, false); }
    // Every object bound to T with the id: this context's bindings first, then the parents'.
    template <typename T>
    std::vector<T*> ResolveAll(const BindingId& id = {});
    // True when this context or a parent has a binding of T with the id.
    template <typename T>
    bool HasBinding(const BindingId& id = {}) const { return HasBindingOf(typeid(T), id); }

    // Resolves every parameter of `method` (T*, Optional<T, Id>, WithId<T, Id>), left to right,
    // then calls it on `object`; a null object logs and returns a default value.
    template <typename Obj, typename Class, typename R, typename... Params>
    R Call(Obj* object, R (Class::*method)(Params...));
    template <typename Obj, typename Class, typename R, typename... Params>
    R Call(const Obj* object, R (Class::*method)(Params...) const);
    // Call for the Construct of a class's own InjectDependencies: refuses (at compile time) a
    // method inherited from a base, which the base's InjectDependencies already calls.
    template <typename Obj, typename Class, typename R, typename... Params>
    void CallConstruct(Obj* object, R (Class::*method)(Params...)) {
        static_assert(std::is_same_v<Obj, Class>, "Construct is inherited: declare it in this class or drop the override");
        Call(object, method);
    }
    // A new T made with constructor arguments resolved from this container (Params as for Call);
    // the caller owns it.
    template <typename T, typename... Params>
    T* Construct();

    // Calls component->InjectDependencies(*this); null is ignored.
    void Inject(Component* component);
    // Injects every component of the tree, inactive ones too: parents first, components in order.
    void InjectGameObject(GameObject* root);
    // Instantiates the registered prefab under `parent` inside a construction scope and injects
    // the new tree with this container before it wakes; null (and a log) for an unknown name.
    GameObject* InstantiatePrefab(const std::string& prefabName, Transform* parent = nullptr);
    // Where prefabs this context instantiates without a parent go (null: the scene root). The
    // project context sets its own object, so what it makes lives as long as it.
    void SetDefaultParent(Transform* parent) { _defaultParent = parent; }
    Transform* DefaultParent() const { return _defaultParent.Get(); }

private:
    template <typename Concrete, typename... Contracts>
    friend class DiBinder;

    struct Owned {
        void* object;
        void (*destroy)(void*);
        IDisposable* (*asDisposable)(void*);
    };

    Binding* AddBinding();
    void* ResolveRaw(std::type_index type, const BindingId& id, bool required);
    void ResolveAllRaw(std::type_index type, const BindingId& id, std::vector<void*>& found);
    bool HasBindingOf(std::type_index type, const BindingId& id) const;
    // The concrete object of the binding (made now unless single and already made); null on failure.
    void* Produce(Binding& binding);
    void LogPrefabWithoutComponent(const std::string& prefabName, std::type_index type) const;
    void LogDeadPrefabParent(const std::string& prefabName) const;

    template <typename T>
    T* Lookup(const BindingId& id, bool required) {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, DiContainer>) {
            return this;
        } else {
            return static_cast<T*>(ResolveRaw(typeid(T), id, required));
        }
    }
    template <typename T>
    T* ComponentInNewPrefab(const std::string& prefabName, const Ref<Transform>& parent, bool hadParent) {
        Transform* parentTransform = parent.Get();
        if (hadParent && !parentTransform) LogDeadPrefabParent(prefabName);
        GameObject* root = InstantiatePrefab(prefabName, parentTransform);
        if (!root) return nullptr;
        T* found = root->GetComponentInChildren<T>(true);
        if (!found) {
            LogPrefabWithoutComponent(prefabName, typeid(T));
            GameObject::Destroy(root);
        }
        return found;
    }

    DiContainer* _parent = nullptr;
    Ref<Transform> _defaultParent;
    std::vector<DiContainer*> _children;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::vector<Owned> _owned;
    bool _disposed = false;
};

// Resolves one Construct or constructor parameter; specialised per parameter kind.
template <typename P>
struct DiArgument {
    static_assert(sizeof(P) == 0, "injected parameters are T*, engine::Optional<T, Id> or engine::WithId<T, Id>");
};
template <typename T>
struct DiArgument<T*> {
    static T* Resolve(DiContainer& container) { return container.Resolve<T>(); }
};
template <typename T, IdLiteral Id>
struct DiArgument<Optional<T, Id>> {
    static Optional<T, Id> Resolve(DiContainer& container) { return {container.TryResolve<T>(Id.ToBindingId())}; }
};
template <typename T, IdLiteral Id>
struct DiArgument<WithId<T, Id>> {
    static WithId<T, Id> Resolve(DiContainer& container) { return {container.Resolve<T>(Id.ToBindingId())}; }
};

// The fluent part of a binding: the provider (From...), the scope (AsSingle / AsTransient, the
// default being transient), NonLazy and WithId. Calls may come in any order; the last provider
// wins. Until a From... call, the provider is FromNew when Concrete can be default-made.
template <typename Concrete, typename... Contracts>
class DiBinder {
public:
    DiBinder(DiContainer* container, DiContainer::Binding* binding) : _container(container), _binding(binding) {
        static_assert((std::is_base_of_v<Contracts, Concrete> && ...), "the concrete type must derive from every bound type");
        _binding->contracts = {DiContainer::Binding::Contract{typeid(Contracts), &Upcast<Contracts>}...};
        _binding->concrete = typeid(Concrete);
        _binding->create = nullptr;
        _binding->destroy = nullptr;
        if constexpr (std::is_default_constructible_v<Concrete> && !std::is_abstract_v<Concrete>) FromNew();
    }

    // Makes the bound types answer an Impl (which derives from all of them).
    template <typename Impl>
    DiBinder<Impl, Contracts...> To() { return DiBinder<Impl, Contracts...>(_container, _binding); }

    // Answers an existing object; the container neither disposes nor frees it.
    DiBinder& FromInstance(Concrete* instance) {
        SetProvider([instance](DiContainer&) -> Concrete* { return instance; }, false);
        _binding->single = true;
        return *this;
    }
    // Default-constructs a Concrete, then calls its Construct when it has a public one; owned.
    DiBinder& FromNew() {
        SetProvider([](DiContainer& container) -> Concrete* {
            auto* made = new Concrete();
            if constexpr (requires { &Concrete::Construct; }) container.Call(made, &Concrete::Construct);
            return made;
        }, true);
        return *this;
    }
    // Answers what the factory makes (null: a failed resolve); owned by the container.
    DiBinder& FromFactory(std::function<Concrete*(DiContainer&)> factory) {
        SetProvider(std::move(factory), true);
        return *this;
    }
    // Same as FromFactory.
    DiBinder& FromMethod(std::function<Concrete*(DiContainer&)> method) { return FromFactory(std::move(method)); }
    // Makes `new Concrete(args...)` with each argument resolved as a Construct parameter is:
    //   Bind<Shop>().FromConstructor<IWallet*, engine::Optional<IAnalytics>>()  // Shop(IWallet*, IAnalytics*)
    // Owned by the container.
    template <typename... Params>
    DiBinder& FromConstructor() {
        SetProvider([](DiContainer& container) -> Concrete* { return container.Construct<Concrete, Params...>(); }, true);
        return *this;
    }
    // Instantiates the prefab under `parent` (null: at the scene root), injects it with the
    // binding's container and answers the first Concrete in the new tree (inactive objects too).
    // The tree belongs to the World; a prefab without a Concrete is destroyed and null answered.
    DiBinder& FromComponentInNewPrefab(std::string prefabName, Transform* parent = nullptr) {
        Ref<Transform> parentRef(parent);
        const bool hadParent = parent != nullptr;
        SetProvider([prefabName = std::move(prefabName), parentRef, hadParent](DiContainer& container) -> Concrete* {
            return container.template ComponentInNewPrefab<Concrete>(prefabName, parentRef, hadParent);
        }, false);
        return *this;
    }

    // One object for every resolve of this binding (per binding, shared by all its contracts).
    DiBinder& AsSingle() {
        _binding->single = true;
        return *this;
    }
    // A new object for every resolve (FromInstance still answers its one instance).
    DiBinder& AsTransient() {
        _binding->single = false;
        return *this;
    }
    // Made by the container's ResolveNonLazy rather than on first Resolve.
    DiBinder& NonLazy() {
        _binding->nonLazy = true;
        return *this;
    }
    // Resolvable only with this id (a string or an enumeration value).
    DiBinder& WithId(BindingId id) {
        _binding->id = std::move(id);
        return *this;
    }

private:
    template <typename Contract>
    static void* Upcast(void* concrete) { return static_cast<Contract*>(static_cast<Concrete*>(concrete)); }
    static void Destroy(void* concrete) { delete static_cast<Concrete*>(concrete); }
    static IDisposable* AsDisposable(void* concrete) {
        if constexpr (std::is_base_of_v<IDisposable, Concrete>) {
            return static_cast<IDisposable*>(static_cast<Concrete*>(concrete));
        } else if constexpr (std::is_polymorphic_v<Concrete>) {
            return dynamic_cast<IDisposable*>(static_cast<Concrete*>(concrete));
        } else {
            return nullptr;
        }
    }
    void SetProvider(std::function<Concrete*(DiContainer&)> make, bool owned) {
        if (!make) {
            _binding->create = nullptr;
        } else {
            _binding->create = [make = std::move(make)](DiContainer& container) -> void* { return make(container); };
        }
        _binding->destroy = owned ? &Destroy : nullptr;
        _binding->asDisposable = owned ? &AsDisposable : nullptr;
    }

    DiContainer* _container;
    DiContainer::Binding* _binding;
};

template <typename First, typename... Rest>
DiBinder<First, First, Rest...> DiContainer::Bind() {
    return DiBinder<First, First, Rest...>(this, AddBinding());
}

template <typename T, typename... Interfaces>
DiBinder<T, T, Interfaces...> DiContainer::BindInterfacesAndSelfTo() {
    return DiBinder<T, T, Interfaces...>(this, AddBinding());
}

template <typename T, typename First, typename... Rest>
DiBinder<T, First, Rest...> DiContainer::BindInterfacesTo() {
    return DiBinder<T, First, Rest...>(this, AddBinding());
}

template <typename T>
std::vector<T*> DiContainer::ResolveAll(const BindingId& id) {
    std::vector<void*> raw;
    ResolveAllRaw(typeid(T), id, raw);
    std::vector<T*> found;
    found.reserve(raw.size());
    for (void* object : raw) found.push_back(static_cast<T*>(object));
    return found;
}

template <typename Obj, typename Class, typename R, typename... Params>
R DiContainer::Call(Obj* object, R (Class::*method)(Params...)) {
    static_assert(std::is_base_of_v<Class, Obj>, "the method belongs to another class");
    if (!object) {
        Log::Error("[DiContainer] Call on a null object; nothing injected");
        if constexpr (std::is_void_v<R>) return; else return R{};
    }
    // Braced initialisation resolves the arguments left to right.
    std::tuple<std::remove_cvref_t<Params>...> args{DiArgument<std::remove_cvref_t<Params>>::Resolve(*this)...};
    return std::apply([object, method](auto&... resolved) -> R { return (object->*method)(resolved...); }, args);
}

template <typename Obj, typename Class, typename R, typename... Params>
R DiContainer::Call(const Obj* object, R (Class::*method)(Params...) const) {
    static_assert(std::is_base_of_v<Class, Obj>, "the method belongs to another class");
    if (!object) {
        Log::Error("[DiContainer] Call on a null object; nothing injected");
        if constexpr (std::is_void_v<R>) return; else return R{};
    }
    std::tuple<std::remove_cvref_t<Params>...> args{DiArgument<std::remove_cvref_t<Params>>::Resolve(*this)...};
    return std::apply([object, method](auto&... resolved) -> R { return (object->*method)(resolved...); }, args);
}

template <typename T, typename... Params>
T* DiContainer::Construct() {
    std::tuple<Params...> args{DiArgument<Params>::Resolve(*this)...};
    return std::apply([](auto&... resolved) { return new T(resolved...); }, args);
}

} // namespace engine

// The usual InjectDependencies override of a component with a Construct method: the base class
// is injected first, then this class's Construct gets its parameters resolved. Works with a
// private Construct. Put it in the public part of the class:  ENGINE_INJECT_CONSTRUCT(engine::Component)
#define ENGINE_INJECT_CONSTRUCT(Base)                                                     \
    void InjectDependencies(::engine::DiContainer& container) override {              \
        Base::InjectDependencies(container);                                          \
        container.CallConstruct(this, &std::remove_pointer_t<decltype(this)>::Construct); \
    }
