/*
 * Polls the "UI" input actions once per frame and turns them into handler calls on scene objects.
 * Enabled systems sit in one shared list, and only the one at its back does work in Update,
 * pointer first and navigation second. The pointer half raycasts the canvases, then passes the hit
 * object through press, hover, drag and release, which share the _pointer record, so their order
 * decides what a handler sees in it. The navigation half turns a held direction into timed moves
 * and sends submit and cancel from the selected object. SetSelectedGameObject changes the
 * selection for both halves.
 */
#include "engine/ui/EventSystem.h"

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/log/Log.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A function-local static is built on first use, so the list exists however early a system is
// enabled.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

constexpr double DOUBLE_CLICK_SECONDS = 0.3;

// The object where the parent chains of a and b meet, or null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    // A null side gives a null root, so the hover walk then covers the other object's whole parent
    // chain.
    if (!a || !b) return nullptr;
    for (Transform* x = a->transform(); x; x = x->parent()) {
        for (Transform* y = b->transform(); y; y = y->parent()) {
            if (x == y) return x->gameObject();
        }
    }
    return nullptr;
}

// A tie goes to the vertical axis: (0.7, 0.7) gives Up. The caller has already dropped input
// inside the dead zone, so a zero vector does not reach this.
MoveDirection DirectionOf(const Vector2& v) {
    if (std::fabs(v.x) > std::fabs(v.y)) return v.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    return v.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

} // namespace

GameObject* BaseEventData::selectedObject() const { return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr; }

EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::OnEnable() {
    auto& systems = Systems();
    // Removing first keeps the list free of duplicates and moves a re-enabled system to the back,
    // where current() looks.
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
    systems.push_back(this);
}

void EventSystem::OnDisable() {
    auto& systems = Systems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
    // With no hover target left, the hovered object and its parents get their exit calls now, as a
    // disabled system gets no later update to send them.
    HandlePointerExitAndEnter(nullptr);
}

void EventSystem::SetActionMap(InputActionMap* map) {
    _map = map;
    _warnedNoMap = false;
    _mapFromResources = false;
    // The cached actions belong to the previous map. Clearing them makes ResolveActions look them
    // up again, and clearing _warnedNoMap above lets a null map lead to another try at the
    // resource.
    _point = _click = _scroll = _navigate = _submit = _cancel = nullptr;
    if (_map) {
        _map->Enable();
        ResolveActions();
    }
}

bool EventSystem::ResolveActions() {
    if (!_map) {
        if (_warnedNoMap) return false; // looked once; SetActionMap gives one later
        auto* asset = Resources::Load<InputActionAsset>("InputSet");
        InputActionMap* map = asset ? asset->FindActionMap("UI") : nullptr;
        if (!map) {
            Log::Warning("[EventSystem] no \"UI\" action map (resource \"InputSet\"): interface input is off");
            _warnedNoMap = true;
            return false;
        }
        _map = map;
        _mapFromResources = true;
        _map->Enable();
    }
    // _point stands for the whole set: while it is null, all six actions are looked up. An action
    // may stay null, which is why the readers test each one before use.
    if (!_point) {
        _point = _map->FindAction("Point");
        _click = _map->FindAction("Click");
        _scroll = _map->FindAction("ScrollWheel");
        _navigate = _map->FindAction("Navigate");
        _submit = _map->FindAction("Submit");
        _cancel = _map->FindAction("Cancel");
    }
    return true;
}

void EventSystem::Update() {
    if (current() != this || !ResolveActions()) return;
    ProcessPointer();
    ProcessNavigation();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (_selecting) {
        Log::Error("[EventSystem] SetSelectedGameObject called while a selection is being made; select after it ends");
        return;
    }
    // Selecting the same object again sends neither deselect nor select.
    if (selected == _selected.Get()) return;
    // The flag spans both handler calls, so a handler that tries to change the selection is
    // refused instead of nesting a second change inside this one.
    _selecting = true;
    BaseEventData data;
    data.eventSystem = this;
    ExecuteEvents::Execute<IDeselectHandler>(_selected.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // The switch sits between the two calls: OnDeselect still finds the old object as the current
    // selection, while OnSelect finds the new one.
    _selected = Ref<GameObject>(selected);
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    _selecting = false;
}

void EventSystem::ProcessPointer() {
    _pointer.eventSystem = this;
    const Vector2 position = _point ? _point->ReadValue<Vector2>() : Vector2{};
    // The first sample has no earlier position to compare with, so its delta is zero rather than a
    // jump from the origin.
    _pointer.delta = _hasPosition ? position - _pointer.position : Vector2{};
    _pointer.position = position;
    _hasPosition = true;
    Canvas::RaycastAll(position, _hits);
    Graphic* hit = _hits.empty() ? nullptr : _hits.front().graphic;
    _pointer.pointerCurrentRaycast = Ref<Graphic>(hit);
    GameObject* target = hit ? hit->gameObject() : nullptr;

    const bool pressed = _click && _click->WasPressedThisFrame();
    const bool released = _click && _click->WasReleasedThisFrame();
    if (pressed) ProcessPress(target);
    // On a plain release the hover change waits until the end of ProcessRelease, so up, click,
    // drop and end-drag run before any exit or enter. When press and release fall in the same
    // frame, hover is updated here as well.
    if (!released || pressed) HandlePointerExitAndEnter(target);
    ProcessDrag();
    if (released) ProcessRelease(target);

    const Vector2 scroll = _scroll ? _scroll->ReadValue<Vector2>() : Vector2{};
    _pointer.scrollDelta = scroll;
    if (scroll.SqrMagnitude() > 0.0f) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(_pointer); });
    }
}

void EventSystem::ProcessPress(GameObject* target) {
    PointerEventData& p = _pointer;
    // The press state is reset before any handler runs, so nothing from the previous press or drag
    // shows through. useDragThreshold also returns to true for each new press.
    p.eligibleForClick = true;
    p.delta = {};
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    p.pressEventCamera = nullptr;
    if (!_hits.empty()) p.pressEventCamera = _hits.front().canvas->eventCamera();

    // A press on something that does not take the selection clears it.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(target) != _selected.Get()) SetSelectedGameObject(nullptr);

    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // The object that took pointer-down owns the press. If none did, the nearest click handler
    // owns it, so an object that handles only clicks can still be clicked.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    const double now = Time::unscaledTime();
    if (press && press == p.pointerPress.Get() && now - p.clickTime < DOUBLE_CLICK_SECONDS) {
        ++p.clickCount;
    } else {
        p.clickCount = 1;
    }
    p.clickTime = now;
    p.pointerPress = Ref<GameObject>(press);
    p.rawPointerPress = Ref<GameObject>(target);
    // The drag target is fixed at the press, so later drag events go to this object even when the
    // pointer has left it.
    p.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(target));
    if (GameObject* drag = p.pointerDrag.Get()) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
    }
}

void EventSystem::ProcessDrag() {
    PointerEventData& p = _pointer;
    GameObject* drag = p.pointerDrag.Get();
    // The release frame counts too: a fast move that passes the threshold just as the button goes
    // up still begins a drag, which ProcessRelease then drops and ends.
    if (!drag || !_click || !(_click->IsPressed() || _click->WasReleasedThisFrame())) return;
    if (!p.dragging) {
        const float moved = (p.position - p.pressPosition).SqrMagnitude();
        const float threshold = static_cast<float>(_dragThreshold);
        // Squared lengths avoid a square root. With the default threshold of 10, a move of (6, 8)
        // gives 36 + 64 = 100, which is not below 100, so the drag begins.
        if (p.useDragThreshold && moved < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        p.dragging = true;
        // A drag is never a click; a press held by another object than the dragged one ends here.
        p.eligibleForClick = false;
        // The press owner gets its pointer-up now, and clearing pointerPress keeps ProcessRelease
        // from sending it another. When the dragged object owns the press itself, its up waits for
        // the release.
        if (p.pointerPress.Get() != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
            p.pointerPress = nullptr;
            p.rawPointerPress = nullptr;
        }
    }
    // pointerDrag is read again because the begin-drag or up handlers may have destroyed the
    // object. Begin-drag and the first drag can fall in the same frame.
    if (p.dragging && p.IsPointerMoving() && p.pointerDrag.IsAlive()) {
        ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(p); });
    }
}

void EventSystem::ProcessRelease(GameObject* target) {
    PointerEventData& p = _pointer;
    ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    // The nearest click handler under the release must be the very object that holds the press.
    // The alive test stops two nulls from matching and covers an object destroyed by its own up
    // handler.
    if (p.eligibleForClick && p.pointerPress.IsAlive() && p.pointerPress.Get() == clickHandler) {
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    }
    // Taken before the drop so that one answer governs both drop and end-drag. The dragging flag
    // and pointerDrag are cleared only after OnEndDrag, so both handlers can still read them.
    const bool wasDragging = p.dragging && p.pointerDrag.IsAlive();
    if (wasDragging) ExecuteEvents::ExecuteHierarchy<IDropHandler>(target, [&](IDropHandler& h) { h.OnDrop(p); });
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    if (wasDragging) ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.dragging = false;
    p.pointerDrag = nullptr;
    HandlePointerExitAndEnter(target);
}

// Sends exits up the old chain and enters up the new one, stopping below their shared ancestor.
// Moving from A/B/C to A/D makes C then B exit and D enter, while A hears nothing. Moving from a
// child to its own parent exits the child and enters nothing.
void EventSystem::HandlePointerExitAndEnter(GameObject* enter) {
    PointerEventData& p = _pointer;
    GameObject* old = p.pointerEnter.Get();
    if (old == enter) return;
    GameObject* root = CommonRoot(old, enter);
    for (Transform* node = old ? old->transform() : nullptr; node && node->gameObject() != root; node = node->parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(node->gameObject(), [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    }
    // Set between the two walks: exit handlers still see the old object in pointerEnter, enter
    // handlers the new one.
    p.pointerEnter = Ref<GameObject>(enter);
    for (Transform* node = enter ? enter->transform() : nullptr; node && node->gameObject() != root; node = node->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(node->gameObject(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
    }
}

void EventSystem::ProcessNavigation() {
    if (!_sendNavigationEvents) return;
    BaseEventData data;
    data.eventSystem = this;
    Vector2 move = _navigate ? _navigate->ReadValue<Vector2>() : Vector2{};
    // A key tapped and let go within one frame (a slow frame) still moves once.
    if (move.Magnitude() < MOVE_DEADZONE && _navigate && _lastMoveDirection == MoveDirection::None) move = _navigate->ReadPeakValueThisFrame<Vector2>();
    if (move.Magnitude() < MOVE_DEADZONE) {
        // Falling back inside the dead zone ends the hold, so the next push moves at once.
        _consecutiveMoves = 0;
        _lastMoveDirection = MoveDirection::None;
    } else {
        const MoveDirection direction = DirectionOf(move);
        const double now = Time::unscaledTime();
        bool allow = direction != _lastMoveDirection || _consecutiveMoves == 0;
        if (!allow) {
            // With the defaults, a direction held from time 0 moves at 0, 0.5, 0.6 and 0.7
            // seconds: the long wait follows the first move only.
            const double wait = _consecutiveMoves == 1 ? _moveRepeatDelay : _moveRepeatRate;
            // The small slack absorbs rounding: 0.1f widened to double is slightly above 0.1, and
            // a frame exactly on time would otherwise miss its repeat.
            allow = now - _lastMoveTime >= wait - 1e-6;
        }
        if (allow) {
            // A new direction starts its own count, so it waits the long delay again before
            // repeating.
            if (direction != _lastMoveDirection) _consecutiveMoves = 0;
            AxisEventData axis;
            axis.eventSystem = this;
            axis.moveVector = move;
            axis.moveDir = direction;
            if (GameObject* selected = _selected.Get()) {
                ExecuteEvents::Execute<IMoveHandler>(selected, [&](IMoveHandler& h) { h.OnMove(axis); });
            } else if (GameObject* first = _firstSelected.Get()) {
                // This move is spent on making the selection; no OnMove is sent for it.
                SetSelectedGameObject(first);
            }
            ++_consecutiveMoves;
            _lastMoveTime = now;
            _lastMoveDirection = direction;
        }
    }
    // Read after the move, so submit and cancel go to whatever is selected once the move has been
    // handled.
    if (_submit && _submit->WasPressedThisFrame()) {
        ExecuteEvents::Execute<ISubmitHandler>(_selected.Get(), [&](ISubmitHandler& h) { h.OnSubmit(data); });
    }
    if (_cancel && _cancel->WasPressedThisFrame()) {
        // Cancel bubbles: the panel or screen around the selected control decides what "back" is.
        ExecuteEvents::ExecuteHierarchy<ICancelHandler>(_selected.Get(), [&](ICancelHandler& h) { h.OnCancel(data); });
    }
}

} // namespace engine
