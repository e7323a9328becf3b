#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputActionSetWrapper.h"
#include "engine/input/InputControlScheme.h"

#include <memory>
#include <string_view>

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
// (the ten interface actions). Owns its set; every wrapper is a set of its own. The set-level
// operations (asset, Dispose, bindingMask, devices, controlSchemes, Contains, actions, Enable,
// Disable, bindings, FindAction, FindBinding) come from engine::InputActionSetWrapper.
class InputSet : public engine::InputActionSetWrapper {
public:
    // Builds the set from the action-set asset "InputSet"; null (logged) when the asset cannot be
    // read or lacks one of the maps or actions named here.
    static std::unique_ptr<InputSet> Create();
    // Builds the set from another description of the same maps and actions (null, logged, as above).
    static std::unique_ptr<InputSet> Create(std::string_view description);
    // The text of the action-set asset "InputSet" (Resources/InputSet.json under the assets root,
    // read once per run); empty when it cannot be read.
    static std::string_view Description();
    // Destroys the owned set (Dispose).
    ~InputSet() = default;

    // The control scheme "New control scheme"; its index is looked up on first use and kept. Null when the set
    // has no such scheme.
    const engine::InputControlScheme* NewcontrolschemeScheme();

    // The actions of map "GamePlay"; a small value referring to this wrapper.
    class GamePlayActions : public MapActions<IGamePlayActions> {
    public:
        explicit GamePlayActions(InputSet& wrapper) : MapActions(wrapper._gamePlay) {}
        engine::InputAction* Move() const { return Action(0); }
        engine::InputAction* Submit() const { return Action(1); }
    };
    GamePlayActions GamePlay() { return GamePlayActions(*this); }

    // The actions of map "UI"; a small value referring to this wrapper.
    class UIActions : public MapActions<IUIActions> {
    public:
        explicit UIActions(InputSet& wrapper) : MapActions(wrapper._ui) {}
        engine::InputAction* Navigate() const { return Action(0); }
        engine::InputAction* Submit() const { return Action(1); }
        engine::InputAction* Cancel() const { return Action(2); }
        engine::InputAction* Point() const { return Action(3); }
        engine::InputAction* Click() const { return Action(4); }
        engine::InputAction* ScrollWheel() const { return Action(5); }
        engine::InputAction* MiddleClick() const { return Action(6); }
        engine::InputAction* RightClick() const { return Action(7); }
        engine::InputAction* TrackedDevicePosition() const { return Action(8); }
        engine::InputAction* TrackedDeviceOrientation() const { return Action(9); }
    };
    UIActions UI() { return UIActions(*this); }

private:
    InputSet() : InputActionSetWrapper("InputSet", "InputSet") {}

    // In the order the accessors above index them.
    Map<IGamePlayActions> _gamePlay{*this, "GamePlay", {{"Move", &IGamePlayActions::OnMove}, {"Submit", &IGamePlayActions::OnSubmit}}};
    Map<IUIActions> _ui{*this,
                        "UI",
                        {{"Navigate", &IUIActions::OnNavigate},
                         {"Submit", &IUIActions::OnSubmit},
                         {"Cancel", &IUIActions::OnCancel},
                         {"Point", &IUIActions::OnPoint},
                         {"Click", &IUIActions::OnClick},
                         {"ScrollWheel", &IUIActions::OnScrollWheel},
                         {"MiddleClick", &IUIActions::OnMiddleClick},
                         {"RightClick", &IUIActions::OnRightClick},
                         {"TrackedDevicePosition", &IUIActions::OnTrackedDevicePosition},
                         {"TrackedDeviceOrientation", &IUIActions::OnTrackedDeviceOrientation}}};
    int _newcontrolschemeSchemeIndex = -1;
};

} // namespace game
