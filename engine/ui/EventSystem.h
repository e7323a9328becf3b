#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"

#include <string>
#include <vector>

namespace engine {

class InputAction;
class InputActionMap;

// Turns the "UI" action map into interface events, once per frame in the update phase, against
// what the canvases drew last:
// - the pointer ("Point", "Click", "ScrollWheel"): enter and exit as it moves; pointer down on the
//   nearest handler above the hit graphic (the press then belongs to it, or to the nearest click
//   handler); once the pointer has moved pixelDragThreshold pixels from the press, begin-drag, drag
//   on every move and, at the release, drop and end-drag; up at the release, and click only when
//   the release is over the pressed object and no drag began; scroll to the nearest handler.
//   A press on something that does not take the selection clears it.
// - navigation ("Navigate", "Submit", "Cancel"): a move to the selected object when the stick or
//   keys pass the dead zone, repeated after moveRepeatDelay and then every moveRepeatRate seconds
//   (unscaled time) while held; with nothing selected the first move selects firstSelectedGameObject.
//   Submit goes to the selected object; cancel to the nearest handler from it up its parents.
// Without a map given, the first update takes map "UI" of the resource "InputSet" (and enables it).
// The last enabled event system is the current one.
class EventSystem : public Component {
public:
    static constexpr float MOVE_DEADZONE = 0.6f;

    // The current event system, or null.
    static EventSystem* current();

    // The map to read (its actions Point, Click, ScrollWheel, Navigate, Submit, Cancel); enables it.
    // Null: back to the resource's map at the next update.
    void SetActionMap(InputActionMap* map);
    InputActionMap* actionMap() const { return _map; }

    GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    // Deselects the old object and selects the new one (their handlers run); refused (logged) while
    // a selection is being made.
    void SetSelectedGameObject(GameObject* selected);
    GameObject* firstSelectedGameObject() const { return _firstSelected.Get(); }
    void SetFirstSelectedGameObject(GameObject* object) { _firstSelected = Ref<GameObject>(object); }
    bool alreadySelecting() const { return _selecting; }

    int pixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(int pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }
    bool sendNavigationEvents() const { return _sendNavigationEvents; }
    void SetSendNavigationEvents(bool send) { _sendNavigationEvents = send; }
    float moveRepeatDelay() const { return _moveRepeatDelay; }
    void SetMoveRepeatDelay(float seconds) { _moveRepeatDelay = seconds; }
    float moveRepeatRate() const { return _moveRepeatRate; }
    void SetMoveRepeatRate(float seconds) { _moveRepeatRate = seconds; }

    // True when the pointer is over a raycast target.
    bool IsPointerOverGameObject() const { return _pointer.pointerCurrentRaycast.IsAlive(); }
    // The pointer as tracked now.
    const PointerEventData& pointerData() const { return _pointer; }
    // Raycast targets under a screen point, topmost first.
    void RaycastAll(const Vector2& screenPoint, std::vector<UiRaycastHit>& hits) const { Canvas::RaycastAll(screenPoint, hits); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool ResolveActions();
    void ProcessPointer();
    void ProcessPress(GameObject* target);
    void ProcessRelease(GameObject* target);
    void ProcessDrag();
    void HandlePointerExitAndEnter(GameObject* enter);
    void ProcessNavigation();

    InputActionMap* _map = nullptr;
    bool _mapFromResources = false;
    bool _warnedNoMap = false;
    InputAction* _point = nullptr;
    InputAction* _click = nullptr;
    InputAction* _scroll = nullptr;
    InputAction* _navigate = nullptr;
    InputAction* _submit = nullptr;
    InputAction* _cancel = nullptr;

    Ref<GameObject> _selected;
    Ref<GameObject> _firstSelected;
    bool _selecting = false;
    int _dragThreshold = 10;
    bool _sendNavigationEvents = true;
    float _moveRepeatDelay = 0.5f;
    float _moveRepeatRate = 0.1f;

    PointerEventData _pointer;
    bool _hasPosition = false;
    std::vector<UiRaycastHit> _hits;
    MoveDirection _lastMoveDirection = MoveDirection::None;
    int _consecutiveMoves = 0;
    double _lastMoveTime = 0.0;
};

} // namespace engine
