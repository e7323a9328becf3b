#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionCallbacks.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputDevice;

// The common part of the accessor classes written for an action set: owns the set built from its
// JSON description, forwards the set-level operations to it (each answers a neutral value once the
// set is disposed) and finds the maps and actions the accessor declares.
//
// A wrapper derives from it, declares one Map<IXxxActions> member per map (in map order; each
// registers itself with the wrapper) and one MapActions<IXxxActions> accessor per map that names the
// actions by their index in that map's list. Its Create builds it with Build.
class InputActionSetWrapper {
public:
    // One map of the set: its name, the names of the actions the wrapper hands out and, once the set
    // is built, the map and those actions.
    class MapBase {
    public:
        MapBase(const MapBase&) = delete;
        MapBase& operator=(const MapBase&) = delete;

        // The map; null before the set is built and once it is disposed.
        InputActionMap* map() const { return _map; }
        // The action at `index` in the list given at construction; null out of range, before the
        // set is built and once it is disposed.
        InputAction* action(std::size_t index) const { return index < _actions.size() ? _actions[index] : nullptr; }

    protected:
        // Registers the map with `owner`, which builds and disposes it with the set.
        MapBase(InputActionSetWrapper& owner, std::string_view name, std::vector<std::string_view> actionNames);
        ~MapBase() = default;

        // The actions were found: hand them to the callback registrations.
        virtual void OnBound() = 0;
        // The actions are about to go: drop every callback registration.
        virtual void OnReleased() = 0;

    private:
        friend class InputActionSetWrapper;

        // Finds the map and its actions in `asset`; false (logged by the asset) when one is missing.
        bool Bind(const InputActionAsset& asset);
        void Release();

        std::string_view _name;
        std::vector<std::string_view> _actionNames;
        InputActionMap* _map = nullptr;
        std::vector<InputAction*> _actions;
    };

    // A map whose actions each call one method of TInterface (started, performed and canceled).
    template <typename TInterface>
    class Map final : public MapBase {
    public:
        using Method = typename InputActionCallbacks<TInterface>::Method;
        // An action's name and the method it calls.
        struct Action {
            std::string_view name;
            Method method = nullptr;
        };

        // `actions` in the order the accessor indexes them (the map's action order).
        Map(InputActionSetWrapper& owner, std::string_view name, std::initializer_list<Action> actions)
            : MapBase(owner, name, Names(actions)) {
            for (const Action& entry : actions) _methods.push_back(entry.method);
        }
        // Drops the registrations while the actions still exist.
        ~Map() { _callbacks.Forget(); }

        // The registered instances of the map's interface.
        InputActionCallbacks<TInterface>& callbacks() { return _callbacks; }

    private:
        static std::vector<std::string_view> Names(std::initializer_list<Action> actions) {
            std::vector<std::string_view> names;
            for (const Action& entry : actions) names.push_back(entry.name);
            return names;
        }
        void OnBound() override {
            std::vector<typename InputActionCallbacks<TInterface>::Entry> entries;
            for (std::size_t i = 0; i < _methods.size(); ++i) entries.push_back({action(i), _methods[i]});
            _callbacks.SetEntries(std::move(entries));
        }
        void OnReleased() override { _callbacks.Forget(); }

        std::vector<Method> _methods;
        InputActionCallbacks<TInterface> _callbacks;
    };

    // The accessor of one map: a small value referring to its wrapper's Map. A wrapper's accessor
    // derives from it and adds one method per action returning Action(index).
    template <typename TInterface>
    class MapActions {
    public:
        // The map; null once the set is disposed.
        InputActionMap* Get() const { return _map->map(); }
        // Enables / disables the map (nothing once disposed).
        void Enable() const {
            if (Get()) Get()->Enable();
        }
        void Disable() const {
            if (Get()) Get()->Disable();
        }
        // True while the map is enabled; false once disposed.
        bool enabled() const { return Get() && Get()->enabled(); }
        operator InputActionMap*() const { return Get(); }
        // Subscribes the instance's methods to every action's started, performed and canceled
        // notifications; nothing for null or an instance already added.
        void AddCallbacks(TInterface* instance) const { _map->callbacks().Add(instance); }
        // Removes the instance's subscriptions; it stays in the list of added instances.
        void UnregisterCallbacks(TInterface* instance) const { _map->callbacks().Unregister(instance); }
        // Takes an added instance out and unregisters it; nothing for any other.
        void RemoveCallbacks(TInterface* instance) const { _map->callbacks().Remove(instance); }
        // Unregisters every added instance and empties the list, then adds this one.
        void SetCallbacks(TInterface* instance) const { _map->callbacks().Set(instance); }

    protected:
        explicit MapActions(Map<TInterface>& map) : _map(&map) {}
        // The map's action at `index`; null once disposed.
        InputAction* Action(std::size_t index) const { return _map->action(index); }

    private:
        Map<TInterface>* _map;
    };

    InputActionSetWrapper(const InputActionSetWrapper&) = delete;
    InputActionSetWrapper& operator=(const InputActionSetWrapper&) = delete;

    // The owned set; null once disposed.
    InputActionAsset* asset() const { return _asset.get(); }
    // Drops every callback registration and destroys the owned set; the wrapper answers nothing
    // afterwards.
    void Dispose();

    std::optional<InputBinding> bindingMask() const;
    void SetBindingMask(std::optional<InputBinding> mask);
    std::optional<std::vector<InputDevice*>> devices() const;
    void SetDevices(std::optional<std::vector<InputDevice*>> devices);
    // The set's control schemes (empty once disposed).
    const std::vector<InputControlScheme>& controlSchemes() const;
    bool Contains(const InputAction* action) const;
    // Every action of every map, in order.
    std::vector<InputAction*> actions() const;
    void Enable();
    void Disable();
    std::vector<const InputBinding*> bindings() const;
    // The action by "Map/Action", name or id; null when missing (logged with throwIfNotFound).
    InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
    // The first binding matching `bindingMask`: its index among its action's bindings, or -1.
    int FindBinding(const InputBinding& bindingMask, InputAction*& action) const;

protected:
    // `className` heads the wrapper's log lines; `assetName` names the set in parse errors.
    InputActionSetWrapper(std::string_view className, std::string_view assetName)
        : _className(className), _assetName(assetName) {}
    // The maps unregister their callbacks as the wrapper's members go; the set goes last.
    ~InputActionSetWrapper() = default;

    // Parses `description` and finds every registered map and action; false (logged) when the
    // text does not parse or lacks one of them.
    bool Build(std::string_view description);
    // The control scheme `name`, its index looked up on the first call and kept in `cachedIndex`
    // (-1: not looked up yet); null once disposed or when the index names no scheme.
    const InputControlScheme* CachedScheme(std::string_view name, int& cachedIndex) const;

private:
    std::string _className;
    std::string _assetName;
    std::unique_ptr<InputActionAsset> _asset;
    std::vector<MapBase*> _maps;
};

} // namespace engine
