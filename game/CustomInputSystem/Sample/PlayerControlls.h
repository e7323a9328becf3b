#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputActionSetWrapper.h"

#include <memory>
#include <string_view>

namespace game {

// Receives the started, performed and canceled callbacks of every action of map "Player".
class IPlayerActions {
public:
    virtual ~IPlayerActions() = default;
    virtual void OnMove(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnMoveBySwipe(const engine::InputAction::CallbackContext& context) = 0;
};

// The sample action set "UIControlls": map "Player" with Move (on-screen stick, WASD, the d-pad)
// and MoveBySwipe (the virtual devices' swipes). Owns its set; the set-level operations come from
// engine::InputActionSetWrapper.
class PlayerControlls : public engine::InputActionSetWrapper {
public:
    // Builds the set from its embedded description; null (logged) when the description lacks
    // one of the maps or actions named here.
    static std::unique_ptr<PlayerControlls> Create();
    // Builds the set from another description of the same maps and actions (null, logged, as above).
    static std::unique_ptr<PlayerControlls> Create(std::string_view description);
    // The description the set is built from: the text of the action-set asset "UIControlls".
    static std::string_view EmbeddedDescription();
    // Destroys the owned set (Dispose).
    ~PlayerControlls() = default;

    // The actions of map "Player"; a small value referring to this wrapper.
    class PlayerActions : public MapActions<IPlayerActions> {
    public:
        explicit PlayerActions(PlayerControlls& wrapper) : MapActions(wrapper._player) {}
        engine::InputAction* Move() const { return Action(0); }
        engine::InputAction* MoveBySwipe() const { return Action(1); }
    };
    PlayerActions Player() { return PlayerActions(*this); }

private:
    PlayerControlls() : InputActionSetWrapper("PlayerControlls", "UIControlls") {}

    // In the order the accessor above indexes them.
    Map<IPlayerActions> _player{*this, "Player", {{"Move", &IPlayerActions::OnMove}, {"MoveBySwipe", &IPlayerActions::OnMoveBySwipe}}};
};

} // namespace game
