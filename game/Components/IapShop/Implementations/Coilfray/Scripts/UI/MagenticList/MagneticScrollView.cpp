/*
 * Snaps a horizontal list so that an element comes to rest at the view's reference point once a
 * drag ends. Awake binds a CustomScrollRect on the same object, and the snap later moves the
 * content through that view's normalised position. A drag cancels a waiting or running snap; its
 * end starts a delayed routine that gathers the active children, picks the nearest one and tweens
 * to it. With nested scrolling on, the drag events are also shared with a parent ScrollRect, and
 * the first clear movement decides which of the two views scrolls.
 */
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/MagenticList/MagneticScrollView.h"

#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/MagenticList/CustomScrollRect.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace game {

void MagneticScrollView::Awake() {
    // Reuses a scroll view already on the object, so its settings are kept, and adds one with
    // default settings otherwise.
    auto* scroll = gameObject()->GetComponent<CustomScrollRect>();
    if (!scroll) scroll = gameObject()->AddComponent<CustomScrollRect>();
    _scrollRect = engine::Ref<CustomScrollRect>(scroll);
    _scrollViewRect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    if (!contentRect) contentRect = engine::Ref<engine::RectTransform>(scroll->content());
}

void MagneticScrollView::Start() {
    // The routine gathers the children again after its wait, so it does not depend on the refresh
    // below.
    if (autoCalculatePadding && horizontalLayoutGroup) StartRoutine(PaddingRoutine());
    RefreshChildElements();
}

void MagneticScrollView::OnDestroy() {
    // The tween's completion callback holds a raw `this`, so the tween must not outlive the list.
    KillSnapTween();
    StopSnapRoutine();
}

engine::RectTransform* MagneticScrollView::ContentRect() const {
    if (contentRect) return contentRect.Get();
    // The content may have been given to the scroll view after this list woke.
    return _scrollRect ? _scrollRect->content() : nullptr;
}

void MagneticScrollView::ProvideParentScrollRect(engine::ScrollRect* parent) { _parentScrollRect = engine::Ref<engine::ScrollRect>(parent); }

// Rebuilds the list from the layout group's active children, in sibling order. Indices therefore
// count active children only, and they shift when a child is shown or hidden. Without a layout
// group the list stays empty and nothing can snap.
void MagneticScrollView::RefreshChildElements() {
    _childElements.clear();
    engine::HorizontalLayoutGroup* layout = horizontalLayoutGroup.Get();
    if (!layout) return;
    for (engine::Transform* child : layout->transform()->children()) {
        if (!child->gameObject()->activeInHierarchy()) continue;
        // A child without a RectTransform is stored as null and keeps its index, which is why
        // readers test each entry.
        _childElements.emplace_back(dynamic_cast<engine::RectTransform*>(child));
    }
}

engine::Routine MagneticScrollView::PaddingRoutine() {
    // Two frames: the layout has placed the elements by then.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    RefreshChildElements();
    engine::HorizontalLayoutGroup* layout = horizontalLayoutGroup.Get();
    if (_childElements.empty() || !layout) co_return;
    engine::RectTransform* layoutRect = layout->rectTransform();
    const engine::RectTransform* first = _childElements.front().Get();
    const engine::RectTransform* viewRect = _scrollViewRect.Get();
    if (!layoutRect) co_return;
    const float pivotX = layoutRect->pivot().x;
    if (first && viewRect && (pivotX == 0.0f || pivotX == 0.5f || pivotX == 1.0f)) {
        // Half the space left beside the first element, so the end elements can reach the middle
        // of the view: a view 1000 wide with an element 300 wide gets 350 on both sides.
        const float pad = engine::Mathf::RoundToEven((viewRect->rect().width - first->rect().width) * 0.5f);
        engine::RectOffset padding = layout->padding();
        padding.left = pad;
        padding.right = pad;
        layout->SetPadding(padding);
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(layoutRect);
}

void MagneticScrollView::OnBeginDrag(engine::PointerEventData& data) {
    // Stays true until OnEndDrag, so a snap routine started by ForceSnap during the drag quits
    // without moving anything.
    _pendingSnapCanceled = true;
    _dragStartPosition = data.position;
    _isVerticalDrag = false;
    _isDragDirectionDetermined = false;
    StopSnapRoutine();
    KillSnapTween();
    // Remembered for the whole drag, so that the parent's end matches its begin even if
    // enableNestedScrolling is switched off in between.
    _parentDragBegun = enableNestedScrolling && _parentScrollRect;
    if (_parentDragBegun) _parentScrollRect->OnBeginDrag(data);
}

void MagneticScrollView::OnDrag(engine::PointerEventData& data) {
    if (!enableNestedScrolling || !_parentScrollRect) return;
    if (!_isDragDirectionDetermined) {
        const engine::Vector2 moved = data.position - _dragStartPosition;
        // The one threshold serves both axes. With a threshold of 10, a move of (4, 12) settles
        // the drag as vertical, while (12, 12) counts as horizontal because a tie is not vertical.
        // The choice then holds until the drag ends.
        if (std::fabs(moved.x) > verticalThreshold || std::fabs(moved.y) > verticalThreshold) {
            _isDragDirectionDetermined = true;
            _isVerticalDrag = std::fabs(moved.y) > std::fabs(moved.x);
            // Locks this view's horizontal axis during a vertical drag, so the content keeps its x
            // while the parent scrolls.
            if (_scrollRect) _scrollRect->SetHorizontal(!_isVerticalDrag);
            if (raycastImage) raycastImage->SetRaycastTarget(!_isVerticalDrag);
        }
        // The scroll view places the content from the drag's start, so a second delivery is harmless.
        if (_scrollRect) _scrollRect->OnDrag(data);
    }
    if (_isVerticalDrag && _parentScrollRect) _parentScrollRect->OnDrag(data);
}

void MagneticScrollView::OnEndDrag(engine::PointerEventData& data) {
    // The parent heard the begin of every drag, so it hears every end too: a horizontal drag
    // would otherwise leave it dragging, frozen mid-glide or stretched past its edge.
    if (_parentDragBegun && _parentScrollRect) _parentScrollRect->OnEndDrag(data);
    _parentDragBegun = false;
    _isVerticalDrag = false;
    _isDragDirectionDetermined = false;
    // Undoes what a vertical drag switched off. Horizontal scrolling is turned on whatever its
    // value was before the drag.
    if (_scrollRect) _scrollRect->SetHorizontal(true);
    if (raycastImage) raycastImage->SetRaycastTarget(true);
    StopSnapRoutine();
    // Must be cleared before the restart, or the new routine would stop at its first check.
    _pendingSnapCanceled = false;
    RestartSnapRoutine();
}

// Starts the delay afresh, so repeated calls push the snap back instead of stacking up. A tween
// already running goes on until SnapToElement replaces it.
void MagneticScrollView::ForceSnap() {
    StopSnapRoutine();
    RestartSnapRoutine();
}

// True during the delay only: the routine ends once it has started the tween.
bool MagneticScrollView::IsSnapPending() const { return _snapRoutine.IsValid() && engine::RoutineScheduler::IsRunning(_snapRoutine); }

void MagneticScrollView::RestartSnapRoutine() {
    if (!isActiveAndEnabled()) return; // an inactive list cannot run a routine (and would log)
    _snapRoutine = StartRoutine(SnapRoutine());
}

void MagneticScrollView::StopSnapRoutine() {
    if (_snapRoutine.IsValid()) StopRoutine(_snapRoutine);
    _snapRoutine = {};
}

void MagneticScrollView::KillSnapTween() {
    if (_snapTween) _snapTween->Kill();
    _snapTween.reset();
}

// Waits until snapDelay has been added up frame by frame, checking for a cancel before each wait
// and once more after the last. A delay of zero skips the loop. The children are gathered only
// then, so changes made during the wait count.
engine::Routine MagneticScrollView::SnapRoutine() {
    float elapsed = 0.0f;
    while (elapsed < snapDelay) {
        if (_pendingSnapCanceled) co_return;
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    if (_pendingSnapCanceled) co_return;
    RefreshChildElements();
    if (!_childElements.empty()) SnapToElement(GetCurrentCenterElementIndex());
}

// World position of the point half the width and height from the pivot. The view and the elements
// go through the same rule, so their x values can be compared.
engine::Vector3 MagneticScrollView::ReferencePoint(const engine::RectTransform& rect) {
    const engine::Rect local = rect.rect();
    return rect.TransformPoint({local.width * 0.5f, local.height * 0.5f, 0.0f});
}

// Picks the element whose reference point is nearest in x. With the view at 500 and elements at
// 300, 480 and 700 the distances are 200, 20 and 200, giving index 1. A tie keeps the earlier
// element; 0 also comes back when nothing was found, so the caller must check that entry.
int MagneticScrollView::GetCurrentCenterElementIndex() const {
    const engine::RectTransform* view = _scrollViewRect.Get();
    if (!view) return 0;
    const float snapX = ReferencePoint(*view).x;
    int best = 0;
    float bestDistance = 0.0f;
    bool found = false;
    for (std::size_t i = 0; i < _childElements.size(); ++i) {
        const engine::RectTransform* element = _childElements[i].Get();
        if (!element) continue;
        const float distance = std::fabs(ReferencePoint(*element).x - snapX);
        if (!found || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
            found = true;
        }
    }
    return best;
}

float MagneticScrollView::NormalizedPositionOf(int index) const {
    // The ends map straight to 0 and 1 without measuring. A single element is both first and last
    // and gets 0. Any other index must already be in range, as SnapToElement ensures.
    if (index == 0) return 0.0f;
    if (index == static_cast<int>(_childElements.size()) - 1) return 1.0f;
    const engine::RectTransform* element = _childElements[static_cast<std::size_t>(index)].Get();
    const engine::RectTransform* content = ContentRect();
    const engine::RectTransform* view = _scrollViewRect.Get();
    if (!element || !content || !view) return 0.0f;
    const float x = content->InverseTransformPoint(ReferencePoint(*element)).x;
    const float contentWidth = content->rect().width;
    const float viewWidth = view->rect().width;
    // Content no wider than the view has no scroll range, and the division below would be by zero
    // or a negative number.
    if (contentWidth - viewWidth <= 0.0f) return 0.0f;
    // With content 2000 wide, a view of 1000 and x at 900, this gives (900 - 500) / 1000 = 0.4.
    return std::clamp((x - viewWidth * 0.5f) / (contentWidth - viewWidth), 0.0f, 1.0f);
}

void MagneticScrollView::SnapToElement(int index) {
    if (index < 0 || index >= static_cast<int>(_childElements.size()) || !_childElements[static_cast<std::size_t>(index)]) return;
    CustomScrollRect* scroll = _scrollRect.Get();
    if (!scroll) return;
    const float target = std::clamp(NormalizedPositionOf(index), 0.0f, 1.0f);
    // Two live tweens would both write the scroll position.
    KillSnapTween();
    // The lambdas hold their own reference and test it on each call, since the scroll view may go
    // away while the tween runs.
    engine::Ref<CustomScrollRect> ref = _scrollRect;
    auto tween = engine::Tweens::To([ref] { return ref ? ref->horizontalNormalizedPosition() : 0.0f; },
                                    [ref](float value) {
                                        if (ref) ref->SetHorizontalNormalizedPosition(value);
                                    },
                                    target, snapDuration);
    tween->SetEase(snapEase).SetLink(gameObject()).OnComplete([this, index] { OnSnapToElement.Invoke(index); });
    _snapTween = tween;
}

} // namespace game
