#pragma once
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionCallbacks.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class InputDevice;
} // namespace engine

namespace game {

// Receives the started, performed and canceled callbacks of every action of map "GamePlay".
class IGamePlayActions {
public:
    virtual ~IGamePlayActions() = default;
    virtual void OnMove(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnSubmit(const engine::InputAction::CallbackContext& context) = 0;
};

// Receives the started, performed and canceled callbacks of every action of map "UI".
class IUIActions {
public:
    virtual ~IUIActions() = default;
    virtual void OnNavigate(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnSubmit(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnCancel(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnPoint(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnClick(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnScrollWheel(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnMiddleClick(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnRightClick(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTrackedDevicePosition(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTrackedDeviceOrientation(const engine::InputAction::CallbackContext& context) = 0;
};

// The action set "InputSet": map "GamePlay" (Move, the snake's steering, and Submit) and map "UI"
// (the ten interface actions). Owns its set; every wrapper is a set of its own.
class InputSet {
public:
    // Builds the set from its embedded description; null (logged) when the description lacks
    // one of the maps or actions named here.
    static std::unique_ptr<InputSet> Create();
    // Builds the set from another description of the same maps and actions (null, logged, as above).
    static std::unique_ptr<InputSet> Create(std::string_view description);
    // The description the set is built from: the text of the action-set asset "InputSet".
    static std::string_view EmbeddedDescription();
    // Destroys the owned set (Dispose).
    ~InputSet();
    InputSet(const InputSet&) = delete;
    InputSet& operator=(const InputSet&) = delete;

    // The owned set; null once disposed.
    engine::InputActionAsset* asset() const { return _asset.get(); }
    // Destroys the owned set; the wrapper answers nothing afterwards.
    void Dispose();

    std::optional<engine::InputBinding> bindingMask() const;
    void SetBindingMask(std::optional<engine::InputBinding> mask);
    std::optional<std::vector<engine::InputDevice*>> devices() const;
    void SetDevices(std::optional<std::vector<engine::InputDevice*>> devices);
    // The set's control schemes (empty once disposed).
    const std::vector<engine::InputControlScheme>& controlSchemes() const;
    bool Contains(const engine::InputAction* action) const;
    // Every action of every map, in order.
    std::vector<engine::InputAction*> actions() const;
    void Enable();
    void Disable();
    std::vector<const engine::InputBinding*> bindings() const;
    // The action by "Map/Action", name or id; null when missing (logged with throwIfNotFound).
    engine::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
    // The first binding matching `bindingMask`: its index among its action's bindings, or -1.
    int FindBinding(const engine::InputBinding& bindingMask, engine::InputAction*& action) const;
    // The control scheme "New control scheme"; its index is looked up on first use and kept. Null when the set
    // has no such scheme.
    const engine::InputControlScheme* NewcontrolschemeScheme();

    // The actions of map "GamePlay"; a small value referring to this wrapper.
    class GamePlayActions {
    public:
        explicit GamePlayActions(InputSet& wrapper) : _wrapper(&wrapper) {}
        engine::InputAction* Move() const { return _wrapper->_gamePlayMove; }
        engine::InputAction* Submit() const { return _wrapper->_gamePlaySubmit; }
        engine::InputActionMap* Get() const { return _wrapper->_gamePlay; }
        void Enable() const {
            if (Get()) Get()->Enable();
        }
        void Disable() const {
            if (Get()) Get()->Disable();
        }
        bool enabled() const { return Get() && Get()->enabled(); }
        operator engine::InputActionMap*() const { return Get(); }
        // Subscribes the instance's methods to every action's started, performed and canceled
        // notifications; nothing for null or an instance already added.
        void AddCallbacks(IGamePlayActions* instance) const { _wrapper->_gamePlayCallbacks.Add(instance); }
        // Removes the instance's subscriptions; it stays in the list of added instances.
        void UnregisterCallbacks(IGamePlayActions* instance) const { _wrapper->_gamePlayCallbacks.Unregister(instance); }
        // Takes an added instance out and unregisters it; nothing for any other.
        void RemoveCallbacks(IGamePlayActions* instance) const { _wrapper->_gamePlayCallbacks.Remove(instance); }
        // Unregisters every added instance and empties the list, then adds this one.
        void SetCallbacks(IGamePlayActions* instance) const { _wrapper->_gamePlayCallbacks.Set(instance); }

    private:
        InputSet* _wrapper;
    };
    GamePlayActions GamePlay() { return GamePlayActions(*this); }

    // The actions of map "UI"; a small value referring to this wrapper.
    class UIActions {
    public:
        explicit UIActions(InputSet& wrapper) : _wrapper(&wrapper) {}
        engine::InputAction* Navigate() const { return _wrapper->_uiNavigate; }
        engine::InputAction* Submit() const { return _wrapper->_uiSubmit; }
        engine::InputAction* Cancel() const { return _wrapper->_uiCancel; }
        engine::InputAction* Point() const { return _wrapper->_uiPoint; }
        engine::InputAction* Click() const { return _wrapper->_uiClick; }
        engine::InputAction* ScrollWheel() const { return _wrapper->_uiScrollWheel; }
        engine::InputAction* MiddleClick() const { return _wrapper->_uiMiddleClick; }
        engine::InputAction* RightClick() const { return _wrapper->_uiRightClick; }
        engine::InputAction* TrackedDevicePosition() const { return _wrapper->_uiTrackedDevicePosition; }
        engine::InputAction* TrackedDeviceOrientation() const { return _wrapper->_uiTrackedDeviceOrientation; }
        engine::InputActionMap* Get() const { return _wrapper->_ui; }
        void Enable() const {
            if (Get()) Get()->Enable();
        }
        void Disable() const {
            if (Get()) Get()->Disable();
        }
        bool enabled() const { return Get() && Get()->enabled(); }
        operator engine::InputActionMap*() const { return Get(); }
        // Subscribes the instance's methods to every action's started, performed and canceled
        // notifications; nothing for null or an instance already added.
        void AddCallbacks(IUIActions* instance) const { _wrapper->_uiCallbacks.Add(instance); }
        // Removes the instance's subscriptions; it stays in the list of added instances.
        void UnregisterCallbacks(IUIActions* instance) const { _wrapper->_uiCallbacks.Unregister(instance); }
        // Takes an added instance out and unregisters it; nothing for any other.
        void RemoveCallbacks(IUIActions* instance) const { _wrapper->_uiCallbacks.Remove(instance); }
        // Unregisters every added instance and empties the list, then adds this one.
        void SetCallbacks(IUIActions* instance) const { _wrapper->_uiCallbacks.Set(instance); }

    private:
        InputSet* _wrapper;
    };
    UIActions UI() { return UIActions(*this); }

private:
    InputSet() = default;
    bool Build(std::string_view description);

    std::unique_ptr<engine::InputActionAsset> _asset;
    engine::InputActionMap* _gamePlay = nullptr;
    engine::InputAction* _gamePlayMove = nullptr;
    engine::InputAction* _gamePlaySubmit = nullptr;
    engine::InputActionCallbacks<IGamePlayActions> _gamePlayCallbacks;
    engine::InputActionMap* _ui = nullptr;
    engine::InputAction* _uiNavigate = nullptr;
    engine::InputAction* _uiSubmit = nullptr;
    engine::InputAction* _uiCancel = nullptr;
    engine::InputAction* _uiPoint = nullptr;
    engine::InputAction* _uiClick = nullptr;
    engine::InputAction* _uiScrollWheel = nullptr;
    engine::InputAction* _uiMiddleClick = nullptr;
    engine::InputAction* _uiRightClick = nullptr;
    engine::InputAction* _uiTrackedDevicePosition = nullptr;
    engine::InputAction* _uiTrackedDeviceOrientation = nullptr;
    engine::InputActionCallbacks<IUIActions> _uiCallbacks;
    int _newcontrolschemeSchemeIndex = -1;
};

} // namespace game
