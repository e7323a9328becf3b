/*
 * Keeps the interaction state of a control, tints its graphic to match and moves the selection
 * between controls. Event handlers set the pointer and selection flags, then UpdateSelectionState
 * derives one state from them and DoStateTransition applies its colour. Enabled controls register
 * in a shared list, which FindSelectable searches when a directional move arrives. OnMove asks for
 * the neighbour on that side and Navigate hands the selection to it through the event system.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

const Canvas* RootCanvasOf(const Component& component) {
    const Canvas* canvas = component.gameObject()->GetComponentInParent<Canvas>();
    return canvas ? canvas->rootCanvas() : nullptr;
}

// Whether the component's root canvas is `root`: for a root canvas that is whether the component
// lies under it, a walk that compares parents only.
bool OnRootCanvas(const Component& component, const Canvas* root) {
    if (!root) return RootCanvasOf(component) == nullptr;
    return component.transform()->IsChildOf(root->transform());
}

// A function-local static is built on first use, so it exists whenever the first control
// registers. It holds raw pointers: OnEnable adds them and OnDisable must remove them.
std::vector<Selectable*>& All() {
    static std::vector<Selectable*> all;
    return all;
}

// Scales the direction until its larger component is 1, then goes half the size from the centre,
// which lands on the rectangle's border. For 200 by 100, (0.6, 0.8) becomes (0.75, 1) and ends at
// (75, 50) from the centre. A zero direction gives the centre, a null rect the local origin.
Vector3 PointOnRectEdge(const RectTransform* rect, Vector2 direction) {
    if (!rect) return {};
    const float largest = std::max(std::fabs(direction.x), std::fabs(direction.y));
    if (largest > 0.0f) direction = direction / largest;
    const Rect r = rect->rect();
    const Vector2 point = r.center() + Vector2::Scale(r.size(), direction * 0.5f);
    return {point.x, point.y, 0.0f};
}

} // namespace

// Returns the live list, so enabling or disabling a control while looping over it can invalidate
// the loop's iterators.
const std::vector<Selectable*>& Selectable::AllSelectables() { return All(); }

// A graphic assigned beforehand is kept; the object's own is only the fallback.
void Selectable::Awake() {
    if (!_targetGraphic) _targetGraphic = Ref<Graphic>(gameObject()->GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    UIBehaviour::OnEnable();
    All().push_back(this);
    UpdateSelectionState();
}

void Selectable::OnDisable() {
    UIBehaviour::OnDisable();
    auto& all = All();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // Forgets pointer and selection flags so that the control does not come back looking pressed
    // or selected.
    _pointerInside = _pointerDown = _hasSelection = false;
    // Called directly because UpdateSelectionState acts only while the control is active and
    // enabled.
    DoStateTransition(SelectionState::Normal);
}

void Selectable::SetInteractable(bool value) {
    if (value == _interactable) return;
    // The flag changes before the selection is cleared, so a state update during deselection
    // already resolves to Disabled.
    _interactable = value;
    if (!value) {
        EventSystem* system = EventSystem::current();
        if (system && system->currentSelectedGameObject() == gameObject()) system->SetSelectedGameObject(nullptr);
    }
    UpdateSelectionState();
}

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::InteractableInHierarchy(transform());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = Ref<Graphic>(graphic);
    UpdateSelectionState();
}

void Selectable::SetTransition(Transition transition) {
    _transition = transition;
    UpdateSelectionState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    UpdateSelectionState();
}

// The order of the tests is the priority: a control that is selected, hovered and held down counts
// as Pressed, and after release as Selected. Disabled overrides them all.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateSelectionState() {
    if (isActiveAndEnabled()) DoStateTransition(currentSelectionState());
}

void Selectable::DoStateTransition(SelectionState state) {
    Graphic* graphic = _targetGraphic.Get();
    if (!graphic) return;
    if (_transition != Transition::ColorTint) {
        // Clears a tint left from ColorTint when the transition is switched.
        graphic->SetStateTint(Color::white());
        return;
    }
    Color tint = _colors.normalColor;
    switch (state) {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        tint = _colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        tint = _colors.pressedColor;
        break;
    case SelectionState::Selected:
        tint = _colors.selectedColor;
        break;
    case SelectionState::Disabled:
        tint = _colors.disabledColor;
        break;
    }
    // The multiplier applies to alpha as well, and results are capped at 1: with 1.2, 0.78 becomes
    // 0.936 and 0.96 becomes 1.
    const float m = _colors.colorMultiplier;
    graphic->SetStateTint({std::min(tint.r * m, 1.0f), std::min(tint.g * m, 1.0f), std::min(tint.b * m, 1.0f), std::min(tint.a * m, 1.0f)});
}

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    // A request made while the event system is already changing the selection is dropped, not
    // queued.
    if (!system || system->alreadySelecting()) return;
    system->SetSelectedGameObject(gameObject());
}

// Measures from the point on this control's edge that faces the direction to each candidate's
// centre. The world direction is first turned into local space, since the edge point is found in
// the control's own rectangle.
Selectable* Selectable::FindSelectable(Vector3 direction) const {
    direction = direction.Normalized();
    const Vector3 localDirection = Quaternion::Inverse(transform()->rotation()) * direction;
    const auto* rect = dynamic_cast<const RectTransform*>(transform());
    const Vector3 origin = transform()->TransformPoint(PointOnRectEdge(rect, {localDirection.x, localDirection.y}));
    float best = -std::numeric_limits<float>::infinity();
    Selectable* pick = nullptr;
    const Canvas* canvas = RootCanvasOf(*this);
    for (Selectable* candidate : All()) {
        // The cheap refusals first: the walks up the hierarchy are made only for a control that
        // could take the selection.
        if (candidate == this || candidate->_navigation.mode == Navigation::Mode::None) continue;
        if (!candidate->_interactable || !candidate->isActiveAndEnabled()) continue;
        // The arrows stay on the screen or pop-up they are on: another canvas's controls, a
        // screen under a pop-up among them, are never next.
        if (!OnRootCanvas(*candidate, canvas)) continue;
        if (!CanvasGroup::InteractableInHierarchy(candidate->transform())) continue;
        const auto* candidateRect = dynamic_cast<const RectTransform*>(candidate->transform());
        const Vector2 centre = candidateRect ? candidateRect->rect().center() : Vector2{};
        const Vector3 toCandidate = candidate->transform()->TransformPoint({centre.x, centre.y, 0.0f}) - origin;
        const float dot = Vector3::Dot(direction, toCandidate);
        // Drops candidates behind or exactly beside the edge point. It also drops one at zero
        // distance, so the division below has a non-zero divisor.
        if (dot <= 0.0f) continue;
        // Equals the cosine of the angle divided by the distance. A centre 100 straight ahead
        // scores 100 / 10000 = 0.01; one 50 ahead and 50 aside scores 50 / 5000, the same.
        const float score = dot / toCandidate.SqrMagnitude();
        // The strict comparison lets the control enabled earlier win a tie.
        if (score > best) {
            best = score;
            pick = candidate;
        }
    }
    return pick;
}

// An explicit neighbour is returned as set, even if null or not interactable; Navigate makes that
// check. Otherwise left is the control's own left, turned by its rotation, so a rotated control
// searches along its own axes.
Selectable* Selectable::FindSelectableOnLeft() const {
    if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnLeft.Get();
    if (_navigation.mode == Navigation::Mode::Horizontal || _navigation.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform()->rotation() * Vector3::left());
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnRight.Get();
    if (_navigation.mode == Navigation::Mode::Horizontal || _navigation.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform()->rotation() * Vector3::right());
    }
    return nullptr;
}

// Up and down search only in Vertical and Automatic modes; in Horizontal mode they give null and
// the move has no target.
Selectable* Selectable::FindSelectableOnUp() const {
    if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnUp.Get();
    if (_navigation.mode == Navigation::Mode::Vertical || _navigation.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform()->rotation() * Vector3::up());
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnDown.Get();
    if (_navigation.mode == Navigation::Mode::Vertical || _navigation.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform()->rotation() * Vector3::down());
    }
    return nullptr;
}

// The event is marked used only when the selection is really handed over; a missing or
// non-interactable target leaves it unused.
void Selectable::Navigate(Selectable* target, AxisEventData& data) {
    if (!target || !target->IsInteractable() || !data.eventSystem) return;
    data.Use();
    data.eventSystem->SetSelectedGameObject(target->gameObject());
}

void Selectable::OnMove(AxisEventData& data) {
    switch (data.moveDir) {
    case MoveDirection::Left:
        Navigate(FindSelectableOnLeft(), data);
        break;
    case MoveDirection::Right:
        Navigate(FindSelectableOnRight(), data);
        break;
    case MoveDirection::Up:
        Navigate(FindSelectableOnUp(), data);
        break;
    case MoveDirection::Down:
        Navigate(FindSelectableOnDown(), data);
        break;
    case MoveDirection::None:
        break;
    }
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    // With navigation mode None the control still shows the press but does not take the selection.
    if (_navigation.mode != Navigation::Mode::None && data.eventSystem) data.eventSystem->SetSelectedGameObject(gameObject());
    _pointerDown = true;
    UpdateSelectionState();
}

// Does not ask for IsInteractable, so a control made non-interactable while held still drops its
// pressed flag and does not look pressed once allowed again.
void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    _pointerDown = false;
    UpdateSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    UpdateSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    UpdateSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    _hasSelection = true;
    UpdateSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    _hasSelection = false;
    UpdateSelectionState();
}

} // namespace engine
