#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as seen in the current frame.
struct Touch {
    int fingerId = 0;
    Vector2 position; // screen pixels, origin at the bottom left, y up
    TouchPhase phase = TouchPhase::Began;
};

// Frame-by-frame polling of touches and mouse buttons: what went down or up "this frame".
// Platform events (or tests) queue changes at any time; the input system's update moves the
// polling to the next frame and applies them. A touch that begins and ends in one frame is seen
// as began in that frame and as ended in the next (likewise a mouse click).
class PointerPolling {
public:
    static constexpr int MOUSE_BUTTONS = 3; // 0 primary, 1 secondary, 2 middle

    static int touchCount();
    // The touch at `index` (0 .. touchCount-1); a default touch for any other index.
    static Touch GetTouch(int index);
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // When set, the first touch also presses, moves and releases mouse button 0.
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);
    // When cleared, fingers after the first are ignored.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Queues a finger change (Began, Moved, Ended or Canceled).
    static void QueueTouch(int fingerId, TouchPhase phase, const Vector2& position);
    static void QueueMouseButton(int button, bool down);
    static void QueueMousePosition(const Vector2& position);

    // Moves to the next frame: ended touches go, the rest become stationary, queued changes apply.
    static void BeginFrame();
    // No touches, buttons up, nothing queued, default switches.
    static void Reset();
};

} // namespace engine
