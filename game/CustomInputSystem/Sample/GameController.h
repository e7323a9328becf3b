#pragma once

#include "game/CustomInputSystem/Sample/PlayerControlls.h"
#include "game/CustomInputSystem/Sample/SampleRigidbody.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/InputAction.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"

#include <memory>

namespace game {

// The sample controller: pushes `player` with the "Player"/"Move" action every frame and with a
// step for every "MoveBySwipe".
class GameController : public engine::Component {
public:
    static constexpr float MOVE_FORCE = 40.0f;
    static constexpr float SWIPE_FORCE = 20.0f;

    // The object to push; it carries a SampleRigidbody. Set before the controller wakes.
    engine::Ref<engine::GameObject> player;

    // Pushes the player by (x * force, y * force, 0); nothing when the squared length of the
    // direction is below 0.01 or there is no rigid body.
    void Move(const engine::Vector2& direction, float force, ForceMode mode);
    // Turns a swipe value into a unit step and pushes with it as an impulse.
    void MoveBySwipe(const engine::InputAction::CallbackContext& context);

    // The controller's action set (null before it wakes or when it could not be built).
    PlayerControlls* playerControls() const { return _playerControls.get(); }

protected:
    // Builds the action set, follows the swipe action and takes the player's rigid body.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Pushes with "Move" when its squared length exceeds 0.01.
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<PlayerControlls> _playerControls;
    engine::Ref<SampleRigidbody> _playerRigidbody;
    engine::SubscriptionToken _swipeSubscription = 0;
};

} // namespace game
