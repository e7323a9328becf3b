/*
 * Keeps the touches and mouse buttons that game code polls, fixed for the length of a frame. The
 * Queue methods only record changes; BeginFrame retires the last frame's phases and button edges,
 * then replays the record through Apply. When a change would hide one already shown this frame,
 * Apply refuses it, and it waits for the next frame with everything behind it. A quick tap is thus
 * still seen as a press and then a release.
 */
#include "engine/input/PointerPolling.h"

#include <algorithm>

namespace engine {

namespace {

struct PointerChange {
    enum class Kind { Touch, Button, Position } kind = Kind::Touch;
    int id = 0; // finger id or button
    TouchPhase phase = TouchPhase::Began;
    bool down = false;
    Vector2 position;
};

struct PollingState {
    std::vector<Touch> touches;
    // In order of arrival. BeginFrame puts waiting changes back here, so they stay ahead of
    // whatever is queued later.
    std::vector<PointerChange> queued;
    std::vector<PointerChange> carried; // changes that wait for the next frame
    std::vector<int> ignoredFingers;
    Vector2 mousePosition;
    bool held[PointerPolling::MOUSE_BUTTONS] = {};
    bool down[PointerPolling::MOUSE_BUTTONS] = {};
    bool up[PointerPolling::MOUSE_BUTTONS] = {};
    bool simulateMouse = false;
    bool multiTouch = true;
};

PollingState& State() {
    static PollingState state;
    return state;
}

bool ValidButton(int button) { return button >= 0 && button < PointerPolling::MOUSE_BUTTONS; }

Touch* FindTouch(int fingerId) {
    for (Touch& touch : State().touches) {
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

bool IsIgnored(int fingerId) {
    const std::vector<int>& ignored = State().ignoredFingers;
    return std::find(ignored.begin(), ignored.end(), fingerId) != ignored.end();
}

// Applies one change; false when it has to wait for the next frame.
bool Apply(const PointerChange& change) {
    PollingState& state = State();
    switch (change.kind) {
    case PointerChange::Kind::Position:
        state.mousePosition = change.position;
        return true;
    case PointerChange::Kind::Button:
        if (!ValidButton(change.id)) return true;
        if (change.down) {
            // A press and a release of one button never share a frame. With both queued together,
            // frame 1 shows down and held, and frame 2 shows up with held off.
            if (state.up[change.id]) return false;
            state.held[change.id] = true;
            state.down[change.id] = true;
        } else {
            if (state.down[change.id]) return false;
            // Releasing a button that wasn't held reports no up edge.
            if (state.held[change.id]) state.up[change.id] = true;
            state.held[change.id] = false;
        }
        return true;
    case PointerChange::Kind::Touch:
        break;
    }
    // The front touch is the oldest one still listed, and the simulated mouse follows it.
    const bool primary = !state.touches.empty() && state.touches.front().fingerId == change.id;
    if (change.phase == TouchPhase::Began) {
        if (FindTouch(change.id)) return false; // the same finger ended this frame: begin again next frame
        // With multi-touch off, a finger landing while another touch is listed is remembered as
        // ignored. It stays so until it lifts, even if the first finger leaves earlier.
        if (!state.multiTouch && !state.touches.empty()) {
            state.ignoredFingers.push_back(change.id);
            return true;
        }
        state.touches.push_back({change.id, change.position, TouchPhase::Began});
        if (state.simulateMouse && state.touches.size() == 1) {
            state.mousePosition = change.position;
            Apply({PointerChange::Kind::Button, 0, TouchPhase::Began, true, {}});
        }
        return true;
    }
    if (IsIgnored(change.id)) {
        if (change.phase == TouchPhase::Ended || change.phase == TouchPhase::Canceled) {
            std::erase(state.ignoredFingers, change.id);
        }
        return true;
    }
    Touch* touch = FindTouch(change.id);
    if (!touch) return true;
    // A new touch shows Began for one full frame, so its end waits. A tap within one frame reads
    // Began, then Ended, and is gone in the third.
    if (touch->phase == TouchPhase::Began && change.phase != TouchPhase::Moved) return false;
    if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return true;
    touch->position = change.position;
    if (change.phase == TouchPhase::Moved) {
        // Movement in the landing frame updates the position but keeps Began, or pollers would
        // miss the landing.
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    } else {
        touch->phase = change.phase;
    }
    if (state.simulateMouse && primary) {
        state.mousePosition = change.position;
        if (change.phase != TouchPhase::Moved) Apply({PointerChange::Kind::Button, 0, TouchPhase::Ended, false, {}});
    }
    return true;
}

void Queue(const PointerChange& change) { State().queued.push_back(change); }

} // namespace

int PointerPolling::touchCount() { return static_cast<int>(State().touches.size()); }

// An index can mean another finger next frame, because ended touches are erased and later ones
// move up. Use fingerId to follow one finger. An index out of range gives a default Touch.
Touch PointerPolling::GetTouch(int index) {
    const std::vector<Touch>& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<std::size_t>(index)];
}

Vector2 PointerPolling::mousePosition() { return State().mousePosition; }
bool PointerPolling::GetMouseButton(int button) { return ValidButton(button) && State().held[button]; }
bool PointerPolling::GetMouseButtonDown(int button) { return ValidButton(button) && State().down[button]; }
bool PointerPolling::GetMouseButtonUp(int button) { return ValidButton(button) && State().up[button]; }
bool PointerPolling::simulateMouseWithTouches() { return State().simulateMouse; }
void PointerPolling::SetSimulateMouseWithTouches(bool simulate) { State().simulateMouse = simulate; }
bool PointerPolling::multiTouchEnabled() { return State().multiTouch; }
// Read when a landing is applied, so fingers already tracked stay tracked after it is turned off.
void PointerPolling::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }

void PointerPolling::QueueTouch(int fingerId, TouchPhase phase, const Vector2& position) {
    // BeginFrame derives this phase itself. Apply would treat it as a lift and release the
    // simulated button.
    if (phase == TouchPhase::Stationary) return;
    Queue({PointerChange::Kind::Touch, fingerId, phase, false, position});
}

void PointerPolling::QueueMouseButton(int button, bool down) {
    Queue({PointerChange::Kind::Button, button, TouchPhase::Began, down, {}});
}

void PointerPolling::QueueMousePosition(const Vector2& position) {
    Queue({PointerChange::Kind::Position, 0, TouchPhase::Began, false, position});
}

void PointerPolling::BeginFrame() {
    PollingState& state = State();
    // Ended and canceled touches have been visible for a frame by now. Removing them first keeps
    // the next loop from turning them back into Stationary ones.
    std::erase_if(state.touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;
    for (int button = 0; button < MOUSE_BUTTONS; ++button) {
        state.down[button] = false;
        state.up[button] = false;
    }
    // Changes carried from the last frame come first, then this frame's, in order; once one
    // change waits, later changes wait behind it.
    state.carried.swap(state.queued); // waiting changes first, then this frame's
    bool waiting = false;
    for (const PointerChange& change : state.carried) {
        // Once one change waits, Apply isn't called for the rest. With down, up and a position
        // queued, the first applies now and the other two next frame.
        if (waiting || !Apply(change)) {
            waiting = true;
            state.queued.push_back(change);
        }
    }
    // Has to be empty before the next swap, or changes already applied would return to the queue
    // and run twice.
    state.carried.clear();
}

void PointerPolling::Reset() {
    PollingState& state = State();
    state.touches.clear();
    state.queued.clear();
    state.carried.clear();
    state.ignoredFingers.clear();
    state.mousePosition = {};
    for (int button = 0; button < MOUSE_BUTTONS; ++button) {
        state.held[button] = false;
        state.down[button] = false;
        state.up[button] = false;
    }
    // The two options return to their defaults as well, so a caller that changed them has to set
    // them again.
    state.simulateMouse = false;
    state.multiTouch = true;
}

} // namespace engine

