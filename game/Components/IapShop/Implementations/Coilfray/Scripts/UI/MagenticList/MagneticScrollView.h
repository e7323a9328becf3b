#pragma once

#include "engine/async/RoutineHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"
#include "engine/tween/Ease.h"
#include "engine/ui/EventHandlers.h"

#include <memory>
#include <vector>

namespace engine {
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class ScrollRect;
class Tween;
} // namespace engine

namespace game {

class CustomScrollRect;

// The snapping of a horizontal list nested in a vertical one: it sits beside the list's
// CustomScrollRect (added when missing) and decides, once a drag has moved verticalThreshold
// pixels, whether the drag is horizontal (kept) or vertical (handed to the enclosing engine
// ScrollRect, while this list's horizontal movement is off). snapDelay seconds after any drag it
// tweens the list to the element nearest the snap point; OnSnapToElement reports each completed
// snap. The elements are the active children of horizontalLayoutGroup's object, in order.
class MagneticScrollView : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IEndDragHandler,
                           public engine::IDragHandler {
public:
    // Magnetic settings.
    float snapDuration = 0.5f;
    engine::Ease snapEase = engine::Ease::OutCubic;
    // Pads the layout so the first element can sit at the snap point.
    bool autoCalculatePadding = true;
    float snapDelay = 0.2f;
    // Layout settings.
    engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
    // The moving content; the scroll view's content when left empty.
    engine::Ref<engine::RectTransform> contentRect;
    // Nested scroll settings: screen pixels a drag moves before its direction is decided.
    float verticalThreshold = 20.0f;
    bool enableNestedScrolling = true;
    // Stops catching the pointer during a vertical drag.
    engine::Ref<engine::Image> raycastImage;

    // Index of the element snapped to.
    engine::Signal<int> OnSnapToElement;

    // The enclosing vertical list that vertical drags go to (null: none).
    void ProvideParentScrollRect(engine::ScrollRect* parent);
    // Tweens to the element at `index`; out-of-range indices and destroyed elements are ignored.
    void SnapToElement(int index);
    // The element whose reference point lies nearest the snap point now (0 without elements).
    int GetCurrentCenterElementIndex() const;
    // Starts a new delayed snap (it snaps only when no drag is in progress).
    void ForceSnap();
    void SetSnapDuration(float seconds) { snapDuration = seconds; }
    void SetSnapEase(engine::Ease ease) { snapEase = ease; }
    void SetVerticalThreshold(float pixels) { verticalThreshold = pixels; }
    void SetNestedScrollingEnabled(bool enabled) { enableNestedScrolling = enabled; }

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

    // The elements as last refreshed (null entries stand for children without a rectangle).
    const std::vector<engine::Ref<engine::RectTransform>>& childElements() const { return _childElements; }
    CustomScrollRect* scrollRect() const { return _scrollRect.Get(); }
    bool isVerticalDrag() const { return _isVerticalDrag; }
    // True while a delayed snap is counting down.
    bool IsSnapPending() const;

protected:
    // Takes the scroll view, the own rectangle and the content.
    void Awake() override;
    // Starts the padding routine and refreshes the elements.
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void RefreshChildElements();
    engine::Routine PaddingRoutine();
    engine::Routine SnapRoutine();
    void RestartSnapRoutine();
    void StopSnapRoutine();
    void KillSnapTween();
    float NormalizedPositionOf(int index) const;
    engine::RectTransform* ContentRect() const;
    static engine::Vector3 ReferencePoint(const engine::RectTransform& rect);

    engine::Ref<CustomScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _scrollViewRect;
    engine::RoutineHandle _snapRoutine;
    std::shared_ptr<engine::Tween> _snapTween;
    std::vector<engine::Ref<engine::RectTransform>> _childElements;
    bool _pendingSnapCanceled = false;
    engine::Vector2 _dragStartPosition;
    bool _isVerticalDrag = false;
    bool _isDragDirectionDetermined = false;
    engine::Ref<engine::ScrollRect> _parentScrollRect;
    bool _parentDragBegun = false; // the parent was handed this drag's begin
};

} // namespace game
