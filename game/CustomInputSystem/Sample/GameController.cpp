/*
 * Turns the actions of one input set into forces on a player's rigid body. Awake builds the set
 * and subscribes to the swipe, and OnEnable and OnDisable switch the set. Update polls the stick
 * action, while swipes arrive by callback; both end in Move.
 */
#include "game/CustomInputSystem/Sample/GameController.h"

#include "game/CustomInputSystem/VirtualDevices/VirtualDeviceUtils.h"

#include "engine/log/Log.h"

namespace game {

void GameController::Awake() {
    _playerControls = PlayerControlls::Create();
    if (_playerControls) {
        _swipeSubscription = _playerControls->Player().MoveBySwipe()->Performed.Subscribe(
            [this](const engine::InputAction::CallbackContext& context) { MoveBySwipe(context); });
    }
    if (engine::GameObject* target = player.Get()) _playerRigidbody = target->GetComponent<SampleRigidbody>();
    if (!_playerRigidbody) engine::Log::Warning("[GameController] '{}' has no player with a SampleRigidbody; nothing is pushed", name());
}

void GameController::OnEnable() {
    if (_playerControls) _playerControls->Enable();
}

void GameController::OnDisable() {
    if (_playerControls) _playerControls->Disable();
}

void GameController::Update() {
    if (!_playerControls) return;
    const engine::Vector2 value = _playerControls->Player().Move()->ReadValue<engine::Vector2>();
    // A value of (0.05, 0.05) has a squared length of 0.005 and is ignored; (0.2, 0) has 0.04 and
    // gives a force of 8 along x.
    if (value.SqrMagnitude() > 0.01f) Move(value, MOVE_FORCE, ForceMode::Force);
}

void GameController::MoveBySwipe(const engine::InputAction::CallbackContext& context) {
    // An impulse is not scaled by frame time: a unit step to the right adds 20 to the x velocity.
    Move(VirtualDeviceUtils::ClampVector2(context), SWIPE_FORCE, ForceMode::Impulse);
}

void GameController::Move(const engine::Vector2& direction, float force, ForceMode mode) {
    if (direction.SqrMagnitude() < 0.01f) return;
    SampleRigidbody* body = _playerRigidbody.Get();
    if (!body) return;
    body->AddForce({direction.x * force, direction.y * force, 0.0f}, mode);
}

void GameController::OnDestroy() {
    // The handler captures this, so it must be removed before the controller is gone. A zero token
    // means there is no subscription.
    if (_playerControls && _swipeSubscription) _playerControls->Player().MoveBySwipe()->Performed.Unsubscribe(_swipeSubscription);
    _swipeSubscription = 0;
}

} // namespace game
