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

// Receives the started, performed and canceled callbacks of every action of map "Player".
class IPlayerActions {
public:
    virtual ~IPlayerActions() = default;
    virtual void OnMove(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnMoveBySwipe(const engine::InputAction::CallbackContext& context) = 0;
};

// The sample action set "UIControlls": map "Player" with Move (on-screen stick, WASD, the d-pad)
// and MoveBySwipe (the virtual devices' swipes). Owns its set.
class PlayerControlls {
public:
    // Builds the set from its embedded description; null (logged) when the description lacks
    // one of the maps or actions named here.
    static std::unique_ptr<PlayerControlls> Create();
    // Builds the set from another description of the same maps and actions (null, logged, as above).
    static std::unique_ptr<PlayerControlls> Create(std::string_view description);
    // The description the set is built from: the text of the action-set asset "UIControlls".
    static std::string_view EmbeddedDescription();
    // Destroys the owned set (Dispose).
    ~PlayerControlls();
    PlayerControlls(const PlayerControlls&) = delete;
    PlayerControlls& operator=(const PlayerControlls&) = delete;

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

    // The actions of map "Player"; a small value referring to this wrapper.
    class PlayerActions {
    public:
        explicit PlayerActions(PlayerControlls& wrapper) : _wrapper(&wrapper) {}
        engine::InputAction* Move() const { return _wrapper->_playerMove; }
        engine::InputAction* MoveBySwipe() const { return _wrapper->_playerMoveBySwipe; }
        engine::InputActionMap* Get() const { return _wrapper->_player; }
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
        void AddCallbacks(IPlayerActions* instance) const { _wrapper->_playerCallbacks.Add(instance); }
        // Removes the instance's subscriptions; it stays in the list of added instances.
        void UnregisterCallbacks(IPlayerActions* instance) const { _wrapper->_playerCallbacks.Unregister(instance); }
        // Takes an added instance out and unregisters it; nothing for any other.
        void RemoveCallbacks(IPlayerActions* instance) const { _wrapper->_playerCallbacks.Remove(instance); }
        // Unregisters every added instance and empties the list, then adds this one.
        void SetCallbacks(IPlayerActions* instance) const { _wrapper->_playerCallbacks.Set(instance); }

    private:
        PlayerControlls* _wrapper;
    };
    PlayerActions Player() { return PlayerActions(*this); }

private:
    PlayerControlls() = default;
    bool Build(std::string_view description);

    std::unique_ptr<engine::InputActionAsset> _asset;
    engine::InputActionMap* _player = nullptr;
    engine::InputAction* _playerMove = nullptr;
    engine::InputAction* _playerMoveBySwipe = nullptr;
    engine::InputActionCallbacks<IPlayerActions> _playerCallbacks;
};

} // namespace game
