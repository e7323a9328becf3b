#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class EventSystem;
class Graphic;

enum class PointerButton { Left, Right, Middle };
enum class MoveDirection { Left, Up, Right, Down, None };

// What every interface event carries: the event system that sends it; a handler may mark it used.
struct BaseEventData {
    EventSystem* eventSystem = nullptr;
    bool used = false;
    void Use() { used = true; }
    // The event system's selected object, or null.
    GameObject* selectedObject() const;
};

// The pointer (mouse or first touch) as the event system tracks it from frame to frame. Positions
// are screen pixels from the lower-left corner.
struct PointerEventData : BaseEventData {
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;          // since the last frame
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;    // this frame's wheel movement
    Ref<GameObject> pointerEnter;   // the object under the pointer that got the enter event
    Ref<GameObject> pointerPress;   // the object that handles the press (down handler, else click handler)
    Ref<GameObject> rawPointerPress;// the object hit when the press began
    Ref<GameObject> pointerDrag;    // the object that handles dragging for this press
    Ref<Graphic> pointerCurrentRaycast; // the graphic under the pointer now
    Ref<Graphic> pointerPressRaycast;   // the graphic hit when the press began
    const Camera* pressEventCamera = nullptr; // null for screen-space canvases
    bool eligibleForClick = false;  // cleared once a drag begins
    bool dragging = false;
    bool useDragThreshold = true;   // an initialise-drag handler may clear it to drag at once
    int clickCount = 0;
    double clickTime = 0.0;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

// A navigation step (remote, arrow keys, stick).
struct AxisEventData : BaseEventData {
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

} // namespace engine
