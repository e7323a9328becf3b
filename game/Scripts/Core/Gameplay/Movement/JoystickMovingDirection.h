#pragma once

#include "game/AmazonFireTvHelper/Input/InputSetOwner.h"
#include "game/CustomInputSystem/VirtualDevices/IOnScreenStick.h"
#include "game/Scripts/Core/Gameplay/Movement/IGetMovingDirection.h"

namespace game {

// The player's steering: the "Move" action of the "GamePlay" map. A stick near its centre
// (squared length up to 0.01) keeps the last direction, which starts as (0, 0, -1).
class JoystickMovingDirection final : public IGetMovingDirection {
public:
    static constexpr float DEAD_ZONE_SQR = 0.01f;

    // The on-screen stick is kept; the direction is read from the input action.
    explicit JoystickMovingDirection(IOnScreenStick* joystick = nullptr) : _joystick(joystick) {}

    // Enables the input set (made once for this source, however often the snake respawns).
    void Initialize(SnakeHeadMovement* snakeHeadMovement, const engine::Vector3& targetDirection) override;
    engine::Vector3 GetMovingDirection() override;
    void SetLastMovingDirection(const engine::Vector3& direction) { _lastMovingDirection = direction; }
    const engine::Vector3& LastMovingDirection() const { return _lastMovingDirection; }
    InputSet* playerControls() const { return _playerControls.get(); }

private:
    IOnScreenStick* _joystick = nullptr;
    engine::Vector3 _lastMovingDirection{0.0f, 0.0f, -1.0f};
    InputSetOwner _playerControls;
};

} // namespace game
