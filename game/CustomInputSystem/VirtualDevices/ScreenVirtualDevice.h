#pragma once

#include "game/CustomInputSystem/VirtualDevices/BaseVirtualDevice.h"

#include "engine/math/Vector3.h"

#include <cmath>

namespace game {

// A virtual device that turns a press and release on the screen into a swipe: a release at
// least MIN_SWIPE_DISTANCE pixels from the press is a swipe along its longer axis (a tie is
// vertical); any release first clears the previous swipe. The swipe is kept in the state
// record's `swipe` (two floats) as whole steps of 127 along one axis.
template <typename TState>
class ScreenVirtualDevice : public BaseVirtualDevice<TState> {
public:
    static constexpr float MIN_SWIPE_DISTANCE = 25.0f;
    // One swipe's step in the state record.
    static constexpr float SWIPE_STEP = 127.0f;

    // True between a press and its release.
    bool IsSwiping() const { return _isSwiping; }

protected:
    // Sets the recorded swipe to (0, 0).
    virtual void ClearSwipe() { this->_state.swipe = {}; }
    // Adds SWIPE_STEP to the swipe's x when direction.x > 0 (subtracts it otherwise) and sets y to 0.
    virtual void CalculateHorizontalSwipe(const engine::Vector2& direction) {
        this->_state.swipe.x += direction.x > 0.0f ? SWIPE_STEP : -SWIPE_STEP;
        this->_state.swipe.y = 0.0f;
    }
    // Adds SWIPE_STEP to the swipe's y when direction.y > 0 (subtracts it otherwise) and sets x to 0.
    virtual void CalculateVerticalSwipe(const engine::Vector2& direction) {
        this->_state.swipe.y += direction.y > 0.0f ? SWIPE_STEP : -SWIPE_STEP;
        this->_state.swipe.x = 0.0f;
    }

    void OnMouseDown(const engine::Vector2& position) {
        _swipeStartPosition = position;
        _isSwiping = true;
    }
    void OnMouseUp(const engine::Vector2& position) {
        ClearSwipe();
        if (_isSwiping) {
            const engine::Vector2 direction = position - _swipeStartPosition;
            if (direction.Magnitude() >= MIN_SWIPE_DISTANCE) {
                if (std::fabs(direction.x) > std::fabs(direction.y)) {
                    CalculateHorizontalSwipe(direction);
                } else {
                    CalculateVerticalSwipe(direction);
                }
            }
        }
        _isSwiping = false;
    }

    engine::Vector2 _swipeStartPosition;

private:
    bool _isSwiping = false;
};

} // namespace game
