/*
 * Scrolls a content rectangle inside a view by drag, wheel, scrollbar or code. The input handlers
 * move the content at once, while LateUpdate adds the spring and the inertia, tracks the drag's
 * velocity and reports changes. The calculations rest on two boxes in the view's local space, one
 * for the view and one for the content, so UpdateBounds has to run after anything moves or resizes
 * them and before an offset is computed. Layout passes refresh the same boxes and may shrink the
 * view to make room for scrollbars; positions set from code wait for the first such pass.
 */
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/MagenticList/CustomScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

using engine::Vector2;
using engine::Vector3;

// Compared with a squared length, so two points count as equal when they are less than 1e-5 apart.
constexpr float EQUALITY = 1e-10f;

// Axis 0 is x, any other value is y; this lets the code below treat both directions in one loop.
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
bool Same(const Vector2& a, const Vector2& b) { return (a - b).SqrMagnitude() < EQUALITY; }

// The tolerance is relative, a millionth of the larger value: about 0.001 at 1000. The tiny floor
// makes two zeros count as equal.
bool NearlyEqual(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
}

} // namespace

// Tolerant on purpose: rounding noise between frames must not count as a change, or LateUpdate
// would notify its listeners again and again.
bool CustomScrollRect::Box::operator==(const Box& other) const { return Same(center, other.center) && Same(extents, other.extents); }

// --- settings -------------------------------------------------------------------------------

void CustomScrollRect::SetViewport(engine::RectTransform* value) {
    m_Viewport = engine::Ref<engine::RectTransform>(value);
    SetDirtyCaching();
}

void CustomScrollRect::SetHorizontalScrollbar(engine::Scrollbar* value) {
    // The old bar must be let go first, or it would go on moving this content. A token of 0 means
    // that there is no subscription.
    if (engine::Scrollbar* old = m_HorizontalScrollbar.Get(); old && _horizontalListener) old->ValueChanged.Unsubscribe(_horizontalListener);
    _horizontalListener = 0;
    m_HorizontalScrollbar = engine::Ref<engine::Scrollbar>(value);
    // A bar is followed only while its axis can scroll. The token also tells ListenToScrollbars
    // that this bar is already subscribed.
    if (m_Horizontal && value) _horizontalListener = value->ValueChanged.Subscribe([this](float v) { SetHorizontalNormalizedPosition(v); });
    SetDirtyCaching();
}

void CustomScrollRect::SetVerticalScrollbar(engine::Scrollbar* value) {
    // The same exchange as for the horizontal bar, with its own token.
    if (engine::Scrollbar* old = m_VerticalScrollbar.Get(); old && _verticalListener) old->ValueChanged.Unsubscribe(_verticalListener);
    _verticalListener = 0;
    m_VerticalScrollbar = engine::Ref<engine::Scrollbar>(value);
    if (m_Vertical && value) _verticalListener = value->ValueChanged.Subscribe([this](float v) { SetVerticalNormalizedPosition(v); });
    SetDirtyCaching();
}

void CustomScrollRect::SetHorizontalScrollbarVisibility(ScrollbarVisibility value) {
    m_HorizontalScrollbarVisibility = value;
    SetDirtyCaching();
}

void CustomScrollRect::SetVerticalScrollbarVisibility(ScrollbarVisibility value) {
    m_VerticalScrollbarVisibility = value;
    SetDirtyCaching();
}

void CustomScrollRect::SetHorizontalScrollbarSpacing(float value) {
    m_HorizontalScrollbarSpacing = value;
    SetDirty();
}

void CustomScrollRect::SetVerticalScrollbarSpacing(float value) {
    m_VerticalScrollbarSpacing = value;
    SetDirty();
}

// True also guarantees that there is a content, which is why the handlers that check it use
// m_Content without a test of their own.
bool CustomScrollRect::IsActive() const { return isActiveAndEnabled() && m_Content.Get() != nullptr; }

engine::RectTransform* CustomScrollRect::viewRect() const {
    // Found once and cached; without an explicit viewport the component's own rectangle is the
    // view. SetDirtyCaching empties the cache so that a new viewport is picked up here.
    if (!m_ViewRect) m_ViewRect = m_Viewport ? m_Viewport : engine::Ref<engine::RectTransform>(rectTransform());
    return m_ViewRect.Get();
}

// --- lifecycle ------------------------------------------------------------------------------

void CustomScrollRect::OnEnable() {
    UIBehaviour::OnEnable();
    ListenToScrollbars();
    engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
    // Remembered now so that the first LateUpdate does not take the initial size for a resize.
    _lastOwnSize = OwnSize();
    SetDirty();
}

void CustomScrollRect::OnDisable() {
    // Leaves the rebuild queue and the scrollbars first, so neither calls into a disabled view.
    engine::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    UnlistenToScrollbars();
    m_Dragging = false;
    m_Scrolling = false;
    // After being enabled again, the first position set from code waits for a fresh layout, since
    // sizes may have changed in the meantime.
    m_HasRebuiltLayout = false;
    m_Velocity = {};
    engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    UIBehaviour::OnDisable();
}

void CustomScrollRect::ListenToScrollbars() {
    // The token test prevents a second subscription when the bar was already connected by its
    // setter.
    if (engine::Scrollbar* bar = m_HorizontalScrollbar.Get(); bar && m_Horizontal && !_horizontalListener) {
        _horizontalListener = bar->ValueChanged.Subscribe([this](float v) { SetHorizontalNormalizedPosition(v); });
    }
    if (engine::Scrollbar* bar = m_VerticalScrollbar.Get(); bar && m_Vertical && !_verticalListener) {
        _verticalListener = bar->ValueChanged.Subscribe([this](float v) { SetVerticalNormalizedPosition(v); });
    }
}

void CustomScrollRect::UnlistenToScrollbars() {
    if (engine::Scrollbar* bar = m_HorizontalScrollbar.Get(); bar && _horizontalListener) bar->ValueChanged.Unsubscribe(_horizontalListener);
    if (engine::Scrollbar* bar = m_VerticalScrollbar.Get(); bar && _verticalListener) bar->ValueChanged.Unsubscribe(_verticalListener);
    // Cleared even when the bar is gone, so that a later OnEnable can subscribe again.
    _horizontalListener = 0;
    _verticalListener = 0;
}

void CustomScrollRect::SetDirty() {
    // An inactive view queues nothing; OnEnable marks it when it comes back.
    if (!IsActive()) return;
    engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void CustomScrollRect::SetDirtyCaching() {
    if (!IsActive()) return;
    // Queued for Rebuild as well as for layout, because the cached bar rectangles and sizes are
    // read again in Rebuild's PreLayout stage.
    engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
    engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    m_ViewRect = {};
}

void CustomScrollRect::EnsureLayoutHasRebuilt() {
    // Returns while a layout pass is running, as forcing the canvases from within one would start
    // a pass inside a pass.
    if (m_HasRebuiltLayout || engine::CanvasUpdateRegistry::IsRebuildingLayout()) return;
    // Queued again in case the queue was running when this view was switched on.
    engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
    engine::Canvas::ForceUpdateCanvases();
}

Vector2 CustomScrollRect::OwnSize() const {
    // Without a rectangle the size reads as zero.
    const engine::RectTransform* rect = rectTransform();
    return rect ? rect->rect().size() : Vector2{};
}

// --- bounds ---------------------------------------------------------------------------------

void CustomScrollRect::UpdateBounds() const {
    // Const because reading a position needs current boxes too; the boxes are a cache, not part of
    // the visible state.
    const engine::RectTransform* view = viewRect();
    if (!view) return;
    const engine::Rect local = view->rect();
    // A box is a centre and half sizes, hence the factor 0.5.
    m_ViewBounds = {local.center(), local.size() * 0.5f};
    m_ContentBounds = GetBounds();
    const engine::RectTransform* content = m_Content.Get();
    if (!content) return;
    // Content smaller than the view counts as view-sized, growing away from its pivot.
    Vector2 size = m_ContentBounds.size();
    Vector2 center = m_ContentBounds.center;
    const Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = Axis(m_ViewBounds.size(), axis) - Axis(size, axis);
        if (excess > 0.0f) {
            // Moves the centre so that the pivot's side stays put. With a view of 1100, content of
            // 940 and pivot 0 the excess is 160 and the centre moves by +80: the left edge stays
            // and the right one grows by 160. Pivot 0.5 does not move it.
            Axis(center, axis) -= excess * (Axis(pivot, axis) - 0.5f);
            Axis(size, axis) = Axis(m_ViewBounds.size(), axis);
        }
    }
    m_ContentBounds = {center, size * 0.5f};
}

CustomScrollRect::Box CustomScrollRect::GetBounds() const {
    const engine::RectTransform* content = m_Content.Get();
    const engine::RectTransform* view = viewRect();
    if (!content || !view) return {};
    // Starts inverted, so the first corner sets both limits.
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{-lo.x, -lo.y};
    // All four corners are converted, not two, so rotated or scaled content is still fully
    // enclosed.
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector3 p = view->InverseTransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

// Returns how far the content must be pushed back if it were moved by `delta`, or zero while it
// covers the view. For a view from -550 to 550 and content from -500 to 760, the left gap gives
// -50, which puts the content's edge back on the view's. It relies on UpdateBounds having widened
// small content, since content narrower than the view would show a gap on one side at any
// position.
Vector2 CustomScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (m_MovementType == MovementType::Unrestricted) return offset;
    const Vector2 viewMin = m_ViewBounds.min(), viewMax = m_ViewBounds.max();
    const Vector2 contentMin = m_ContentBounds.min(), contentMax = m_ContentBounds.max();
    if (m_Horizontal) {
        const float minOffset = viewMin.x - (contentMin.x + delta.x);
        const float maxOffset = viewMax.x - (contentMax.x + delta.x);
        // The tolerance of 0.001 keeps rounding from starting the spring. The left edge is tested
        // first here, the top edge first below.
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (m_Vertical) {
        const float minOffset = viewMin.y - (contentMin.y + delta.y);
        const float maxOffset = viewMax.y - (contentMax.y + delta.y);
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

float CustomScrollRect::RubberDelta(float overStretching, float viewSize) {
    // Divides by the view's size, so it has to be positive.
    if (viewSize <= 0.0f) return 0.0f; // a collapsed view has nothing to stretch against
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    // Resistance grows with the distance and the result stays below the view's size. Pulling 100
    // past the edge of a 1100 view gives 100 * 0.55 / 1100 = 0.05, then (1 - 1 / 1.05) * 1100,
    // about 52.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// The margin of 0.01 keeps a bar from appearing when content and view differ only by rounding.
bool CustomScrollRect::hScrollingNeeded() const { return m_ContentBounds.size().x > m_ViewBounds.size().x + 0.01f; }

bool CustomScrollRect::vScrollingNeeded() const { return m_ContentBounds.size().y > m_ViewBounds.size().y + 0.01f; }

// --- position -------------------------------------------------------------------------------

void CustomScrollRect::StopMovement() { m_Velocity = {}; }

void CustomScrollRect::SetContentAnchoredPosition(Vector2 position) {
    engine::RectTransform* content = m_Content.Get();
    if (!content) return;
    const Vector2 current = content->anchoredPosition();
    // A locked axis keeps its present value, so callers can pass a full position without checking
    // the directions.
    if (!m_Horizontal) position.x = current.x;
    if (!m_Vertical) position.y = current.y;
    if (!Same(position, current)) {
        content->SetAnchoredPosition(position);
        // The boxes follow the move at once, because callers go on computing with them.
        UpdateBounds();
    }
}

float CustomScrollRect::NormalizedPosition(int axis) const {
    UpdateBounds();
    const float c = Axis(m_ContentBounds.size(), axis);
    const float v = Axis(m_ViewBounds.size(), axis);
    const float viewMin = Axis(m_ViewBounds.min(), axis);
    const float contentMin = Axis(m_ContentBounds.min(), axis);
    // The share of the hidden length that has passed the view's lower edge. With content of 1260
    // in a view of 1100, 160 is hidden; moved left by 40 it reads 40 / 160 = 0.25. Overshoot gives
    // values below 0 or above 1.
    if (c > v && !NearlyEqual(c, v)) return (viewMin - contentMin) / (c - v);
    // Nothing is hidden, so there is no range to divide by; only the side on which the content
    // lies is told.
    return viewMin > contentMin ? 1.0f : 0.0f;
}

float CustomScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(0); }

float CustomScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(1); }

Vector2 CustomScrollRect::normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void CustomScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void CustomScrollRect::SetNormalizedPosition(float value, int axis) {
    // Sizes are not known before the first layout, and a position computed from them would land in
    // the wrong place.
    EnsureLayoutHasRebuilt();
    engine::RectTransform* content = m_Content.Get();
    if (!content) return;
    UpdateBounds();
    const float hidden = Axis(m_ContentBounds.size(), axis) - Axis(m_ViewBounds.size(), axis);
    // The inverse of NormalizedPosition: 0.25 with 160 hidden puts the content's lower edge 40
    // units before the view's. The value is not clamped.
    const float targetMin = Axis(m_ViewBounds.min(), axis) - value * hidden;
    Vector2 position = content->anchoredPosition();
    // The edge's required shift is applied to the anchored position, so the content's anchors and
    // pivot need no special handling.
    const float target = Axis(position, axis) + targetMin - Axis(m_ContentBounds.min(), axis);
    if (std::fabs(Axis(position, axis) - target) > 0.01f) {
        Axis(position, axis) = target;
        content->SetAnchoredPosition(position);
        // Otherwise leftover inertia would carry the content away from the position just set.
        Axis(m_Velocity, axis) = 0.0f;
        UpdateBounds();
    }
}

// --- input ----------------------------------------------------------------------------------

void CustomScrollRect::OnScroll(engine::PointerEventData& data) {
    if (!IsActive()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    // The wheel's y runs against the content's movement, so it is turned round.
    delta.y *= -1.0f;
    if (m_Vertical && !m_Horizontal) {
        // A view with one axis takes the stronger component of either direction, so an ordinary
        // vertical wheel also moves a horizontal list. Zeroing the other component comes after it
        // has been read.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    // Tells the next LateUpdate that the wheel moved this frame, which makes the elastic return
    // slower.
    if (data.scrollDelta.SqrMagnitude() > 0.0f) m_Scrolling = true;
    const Vector2 anchored = m_Content->anchoredPosition();
    Vector2 position = anchored + delta * m_ScrollSensitivity;
    // Only Clamped stops at the edge here; Elastic may pass it and is brought back in LateUpdate.
    if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - anchored);
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void CustomScrollRect::OnInitializePotentialDrag(engine::PointerEventData& data) {
    if (data.button != engine::PointerButton::Left) return;
    // Pressing the view stops a coasting list, even if no drag follows.
    m_Velocity = {};
}

void CustomScrollRect::OnBeginDrag(engine::PointerEventData& data) {
    if (data.button != engine::PointerButton::Left || !IsActive()) return;
    engine::RectTransform* view = viewRect();
    if (!view) return;
    UpdateBounds();
    m_PointerStartLocalCursor = {};
    if (!engine::RectTransform::ScreenPointToLocalPointInRectangle(*view, data.position, data.pressEventCamera, m_PointerStartLocalCursor)) {
        m_PointerStartLocalCursor = {};
    }
    // OnDrag measures from this position and the cursor's start, not from the last event, so
    // errors do not add up over a long drag.
    m_ContentStartPosition = m_Content->anchoredPosition();
    m_Dragging = true;
}

void CustomScrollRect::OnEndDrag(engine::PointerEventData& data) {
    if (data.button != engine::PointerButton::Left) return;
    // The velocity is left alone, so LateUpdate carries the content on from the drag's last speed.
    m_Dragging = false;
}

void CustomScrollRect::OnDrag(engine::PointerEventData& data) {
    // Moves are ignored without a begun drag, for instance when OnBeginDrag refused the button.
    if (!m_Dragging || data.button != engine::PointerButton::Left || !IsActive()) return;
    engine::RectTransform* view = viewRect();
    Vector2 localCursor;
    if (!view || !engine::RectTransform::ScreenPointToLocalPointInRectangle(*view, data.position, data.pressEventCamera, localCursor)) return;
    UpdateBounds();
    Vector2 position = m_ContentStartPosition + (localCursor - m_PointerStartLocalCursor) * m_ScrollSensitivity;
    // The boxes describe the content where it is now, so the offset is asked for the step from
    // there, not for the whole drag.
    const Vector2 offset = CalculateOffset(position - m_Content->anchoredPosition());
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        // Adding the offset put the content on the edge; this lets it past again by the damped
        // part. Pulled 100 too far in a 1100 view, it shows about 52.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, m_ViewBounds.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, m_ViewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

// --- frame ----------------------------------------------------------------------------------

void CustomScrollRect::LateUpdate() {
    engine::RectTransform* content = m_Content.Get();
    if (!content) return;
    // Nothing else here reports a resize of the component, so its size is compared every frame.
    if (const Vector2 size = OwnSize(); !Same(size, _lastOwnSize)) {
        _lastOwnSize = size;
        SetDirty();
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // Unscaled, so the list goes on moving while the game's time is paused.
    const float deltaTime = engine::Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // A frame without time would divide by zero in the drag velocity below.
    if (deltaTime > 0.0f) {
        // While dragging, the pointer alone decides the position; spring and inertia begin after
        // release.
        if (!m_Dragging && (offset != Vector2{} || m_Velocity != Vector2{})) {
            const Vector2 anchored = content->anchoredPosition();
            Vector2 position = anchored;
            for (int axis = 0; axis < 2; ++axis) {
                if (m_MovementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
                    float speed = Axis(m_Velocity, axis);
                    // Three times the smoothing time after a wheel step, so the spring does not
                    // fight the wheel.
                    const float smoothTime = m_Scrolling ? m_Elasticity * 3.0f : m_Elasticity;
                    const float from = Axis(anchored, axis);
                    // The target is the edge itself, the current position plus its offset, and the
                    // velocity continues from the drag, so the release has no jolt.
                    Axis(position, axis) = engine::Mathf::SmoothDamp(from, from + Axis(offset, axis), speed, smoothTime,
                                                                     std::numeric_limits<float>::infinity(), deltaTime);
                    // Below one unit per second the motion is ended, as the damping alone would
                    // creep on without reaching zero.
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    Axis(m_Velocity, axis) = speed;
                } else if (m_Inertia) {
                    // The rate is the share of speed left after one second, so the result does not
                    // depend on the frame rate. With 0.25, half a second leaves 0.5 of the speed.
                    Axis(m_Velocity, axis) *= std::pow(m_DecelerationRate, deltaTime);
                    if (std::fabs(Axis(m_Velocity, axis)) < 1.0f) Axis(m_Velocity, axis) = 0.0f;
                    Axis(position, axis) += Axis(m_Velocity, axis) * deltaTime;
                } else {
                    Axis(m_Velocity, axis) = 0.0f;
                }
            }
            if (m_MovementType == MovementType::Clamped) {
                // Inertia may have carried the position past an edge; the offset for the planned
                // step brings it back before it is applied.
                offset = CalculateOffset(position - anchored);
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (m_Dragging && m_Inertia) {
            const Vector2 newVelocity = (content->anchoredPosition() - m_PrevPosition) / deltaTime;
            // Blended so that a single jerky frame does not set the throw. At 0.02 s a fifth of
            // the new velocity is taken, from 0.1 s on all of it.
            m_Velocity = Vector2::Lerp(m_Velocity, newVelocity, std::clamp(deltaTime * 10.0f, 0.0f, 1.0f));
        }
    }
    // Listeners hear only of real changes; the saved state is refreshed last so that the
    // comparison and the velocity refer to the last reported frame.
    if (!(m_ViewBounds == m_PrevViewBounds) || !(m_ContentBounds == m_PrevContentBounds) || !Same(content->anchoredPosition(), m_PrevPosition)) {
        UpdateScrollbars(offset);
        m_OnValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
    UpdateScrollbarVisibility();
    // The flag lasts for one frame; each wheel event sets it again.
    m_Scrolling = false;
}

void CustomScrollRect::UpdatePrevData() {
    const engine::RectTransform* content = m_Content.Get();
    m_PrevPosition = content ? content->anchoredPosition() : Vector2{};
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

// --- scrollbars -----------------------------------------------------------------------------

void CustomScrollRect::UpdateScrollbars(const Vector2& offset) {
    const Vector2 contentSize = m_ContentBounds.size();
    const Vector2 viewSize = m_ViewBounds.size();
    if (engine::Scrollbar* bar = m_HorizontalScrollbar.Get()) {
        // The handle shows the visible share: 1100 of 1260 is about 0.87. Overshoot of 50 shortens
        // it to 1050 / 1260, about 0.83. Empty content gives a full bar instead of a division by
        // zero.
        bar->SetSize(contentSize.x > 0.0f ? std::clamp((viewSize.x - std::fabs(offset.x)) / contentSize.x, 0.0f, 1.0f) : 1.0f);
        // Without notifying: an elastic overshoot reads below 0 and must not be clamped back.
        bar->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (engine::Scrollbar* bar = m_VerticalScrollbar.Get()) {
        bar->SetSize(contentSize.y > 0.0f ? std::clamp((viewSize.y - std::fabs(offset.y)) / contentSize.y, 0.0f, 1.0f) : 1.0f);
        bar->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

void CustomScrollRect::UpdateOneScrollbarVisibility(bool xScrollingNeeded, bool xAxisEnabled, ScrollbarVisibility visibility,
                                                    engine::Scrollbar* scrollbar) {
    if (!scrollbar) return;
    // Used for both axes in spite of the parameter names. A permanent bar follows the axis being
    // enabled; the other modes show it only when the content is larger than the view.
    const bool wanted = visibility == ScrollbarVisibility::Permanent ? xAxisEnabled : xScrollingNeeded;
    // Switched only on a difference, because this runs every frame.
    if (scrollbar->gameObject()->activeSelf() != wanted) scrollbar->gameObject()->SetActive(wanted);
}

void CustomScrollRect::UpdateScrollbarVisibility() {
    UpdateOneScrollbarVisibility(vScrollingNeeded(), m_Vertical, m_VerticalScrollbarVisibility, m_VerticalScrollbar.Get());
    UpdateOneScrollbarVisibility(hScrollingNeeded(), m_Horizontal, m_HorizontalScrollbarVisibility, m_HorizontalScrollbar.Get());
}

// --- canvas and layout passes ---------------------------------------------------------------

void CustomScrollRect::Rebuild(engine::CanvasUpdate executing) {
    // Before layout the bar data is collected for the passes that follow; the later stage reads
    // the finished sizes.
    if (executing == engine::CanvasUpdate::PreLayout) {
        UpdateCachedData();
        return;
    }
    UpdateBounds();
    UpdateScrollbars({});
    // Saves the rebuilt state as the previous one, so the next LateUpdate does not report the
    // layout itself as a scroll.
    UpdatePrevData();
    // From here on EnsureLayoutHasRebuilt returns at once, until the view is disabled.
    m_HasRebuiltLayout = true;
}

void CustomScrollRect::UpdateCachedData() {
    const engine::Transform* self = transform();
    engine::Scrollbar* hBar = m_HorizontalScrollbar.Get();
    engine::Scrollbar* vBar = m_VerticalScrollbar.Get();
    m_HorizontalScrollbarRect = engine::Ref<engine::RectTransform>(hBar ? hBar->rectTransform() : nullptr);
    m_VerticalScrollbarRect = engine::Ref<engine::RectTransform>(vBar ? vBar->rectTransform() : nullptr);
    const engine::RectTransform* view = viewRect();
    const engine::RectTransform* hRect = m_HorizontalScrollbarRect.Get();
    const engine::RectTransform* vRect = m_VerticalScrollbarRect.Get();
    const bool viewIsChild = view && view->parent() == self;
    const bool hIsChild = !hRect || hRect->parent() == self;
    const bool vIsChild = !vRect || vRect->parent() == self;
    // The view can be shrunk and the bars resized only against a common parent, so expansion needs
    // all of them to be direct children; a missing bar does not count against it.
    const bool allAreChildren = viewIsChild && hIsChild && vIsChild;
    m_HSliderExpand = allAreChildren && hRect && m_HorizontalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    m_VSliderExpand = allAreChildren && vRect && m_VerticalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    m_HSliderHeight = hRect ? hRect->rect().height : 0.0f;
    m_VSliderWidth = vRect ? vRect->rect().width : 0.0f;
}

void CustomScrollRect::SetLayoutHorizontal() {
    UpdateCachedData();
    engine::RectTransform* view = viewRect();
    if (!view) return;
    // Uses the content's real bounds, without the widening in UpdateBounds, since the question
    // here is only whether it fits.
    auto recompute = [this, view] {
        const engine::Rect local = view->rect();
        m_ViewBounds = {local.center(), local.size() * 0.5f};
        m_ContentBounds = GetBounds();
    };
    if (m_HSliderExpand || m_VSliderExpand) {
        // Starts from a view that fills its parent, so earlier bar space does not influence
        // whether bars are needed now.
        view->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        view->SetSizeDelta({});
        view->SetAnchoredPosition({});
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_Content.Get());
        recompute();
        if (m_VSliderExpand && vScrollingNeeded()) {
            // With stretched anchors a negative size delta is an inset: a bar 20 wide with spacing
            // 4 takes 24 units. The content is laid out again because a narrower view may change
            // its height.
            view->SetSizeDelta({-(m_VSliderWidth + m_VerticalScrollbarSpacing), view->sizeDelta().y});
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_Content.Get());
            recompute();
        }
    }
    if (m_HSliderExpand && hScrollingNeeded()) {
        view->SetSizeDelta({view->sizeDelta().x, -(m_HSliderHeight + m_HorizontalScrollbarSpacing)});
        recompute();
    }
    // The horizontal bar took height: the content may now need the vertical bar too.
    if (m_VSliderExpand && vScrollingNeeded() && view->sizeDelta().x == 0.0f && view->sizeDelta().y < 0.0f) {
        view->SetSizeDelta({-(m_VSliderWidth + m_VerticalScrollbarSpacing), view->sizeDelta().y});
    }
}

void CustomScrollRect::SetLayoutVertical() {
    // The bars are placed first with the needs found in the horizontal pass, then the boxes are
    // read anew with the final heights.
    UpdateScrollbarLayout();
    if (const engine::RectTransform* view = viewRect()) {
        const engine::Rect local = view->rect();
        m_ViewBounds = {local.center(), local.size() * 0.5f};
    }
    m_ContentBounds = GetBounds();
}

void CustomScrollRect::UpdateScrollbarLayout() {
    if (engine::RectTransform* bar = m_HorizontalScrollbarRect.Get(); m_VSliderExpand && m_HorizontalScrollbar && bar) {
        bar->SetAnchorMin({0.0f, bar->anchorMin().y});
        bar->SetAnchorMax({1.0f, bar->anchorMax().y});
        bar->SetAnchoredPosition({0.0f, bar->anchoredPosition().y});
        // The horizontal bar ends before the vertical one when both show, so they do not overlap
        // in the corner; alone it runs the full width.
        const float width = vScrollingNeeded() ? -(m_VSliderWidth + m_VerticalScrollbarSpacing) : 0.0f;
        bar->SetSizeDelta({width, bar->sizeDelta().y});
    }
    // The same for the vertical bar, which gives up the horizontal bar's height when that one is
    // needed.
    if (engine::RectTransform* bar = m_VerticalScrollbarRect.Get(); m_HSliderExpand && m_VerticalScrollbar && bar) {
        bar->SetAnchorMin({bar->anchorMin().x, 0.0f});
        bar->SetAnchorMax({bar->anchorMax().x, 1.0f});
        bar->SetAnchoredPosition({bar->anchoredPosition().x, 0.0f});
        const float height = hScrollingNeeded() ? -(m_HSliderHeight + m_HorizontalScrollbarSpacing) : 0.0f;
        bar->SetSizeDelta({bar->sizeDelta().x, height});
    }
}

} // namespace game
