#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

#include <array>

namespace engine {
class RectTransform;
class Scrollbar;
} // namespace engine

namespace game {

// The game's own scroll view: moves `content` inside the viewport (its own rectangle unless one is
// set) by dragging, by the wheel, by inertia after a release and by an elastic pull back past the
// edges. Unlike the engine's ScrollRect a drag is scaled by scrollSensitivity too, and the two
// scrollbars can hide themselves (AutoHide) and give their room to the viewport
// (AutoHideAndExpandViewport, when the viewport and the scrollbars are direct children of this
// object). onValueChanged carries the normalised position (0 left/bottom, 1 right/top) whenever
// the position or a box changed since the last report. The object must carry a RectTransform.
class CustomScrollRect : public engine::UIBehaviour,
                         public engine::IInitializePotentialDragHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IScrollHandler,
                         public engine::ICanvasElement,
                         public engine::ILayoutElement,
                         public engine::ILayoutGroup {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };
    using ScrollRectEvent = engine::Signal<engine::Vector2>;

    // Settings: plain fields behind getters and setters unless a comment says more.
    engine::RectTransform* content() const { return m_Content.Get(); }
    void SetContent(engine::RectTransform* value) { m_Content = engine::Ref<engine::RectTransform>(value); }
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value) { m_Horizontal = value; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool value) { m_Vertical = value; }
    MovementType movementType() const { return m_MovementType; }
    void SetMovementType(MovementType value) { m_MovementType = value; }
    float elasticity() const { return m_Elasticity; }
    void SetElasticity(float seconds) { m_Elasticity = seconds; }
    bool inertia() const { return m_Inertia; }
    void SetInertia(bool value) { m_Inertia = value; }
    float decelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float value) { m_DecelerationRate = value; }
    float scrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float value) { m_ScrollSensitivity = value; }
    engine::RectTransform* viewport() const { return m_Viewport.Get(); }
    // Also marks the layout dirty and forgets the cached view rectangle.
    void SetViewport(engine::RectTransform* value);
    engine::Scrollbar* horizontalScrollbar() const { return m_HorizontalScrollbar.Get(); }
    // Moves this view's listener from the old scrollbar to the new one (when horizontal is on).
    void SetHorizontalScrollbar(engine::Scrollbar* value);
    engine::Scrollbar* verticalScrollbar() const { return m_VerticalScrollbar.Get(); }
    void SetVerticalScrollbar(engine::Scrollbar* value);
    ScrollbarVisibility horizontalScrollbarVisibility() const { return m_HorizontalScrollbarVisibility; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility value);
    ScrollbarVisibility verticalScrollbarVisibility() const { return m_VerticalScrollbarVisibility; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility value);
    float horizontalScrollbarSpacing() const { return m_HorizontalScrollbarSpacing; }
    void SetHorizontalScrollbarSpacing(float value);
    float verticalScrollbarSpacing() const { return m_VerticalScrollbarSpacing; }
    void SetVerticalScrollbarSpacing(float value);
    ScrollRectEvent& onValueChanged() { return m_OnValueChanged; }
    engine::Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(const engine::Vector2& value) { m_Velocity = value; }

    // Active and enabled, and a content is set.
    bool IsActive() const;
    engine::Vector2 normalizedPosition() const;
    // Axis 0 then axis 1.
    void SetNormalizedPosition(const engine::Vector2& value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    // Content larger than the view on that axis by more than 0.01.
    bool hScrollingNeeded() const;
    bool vScrollingNeeded() const;

    // Stops a glide or a spring at once.
    virtual void StopMovement();
    // Moves the content; a disabled axis keeps its coordinate; changes below the equality threshold
    // are not applied.
    virtual void SetContentAnchoredPosition(engine::Vector2 position);
    // Places the content so the axis reads `value` (not clamped); changes of 0.01 or less are not applied.
    virtual void SetNormalizedPosition(float value, int axis);

    void OnScroll(engine::PointerEventData& data) override;
    void OnInitializePotentialDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

    // Canvas update callbacks: refresh the cached data before the layout, the bounds and scrollbars after it.
    void Rebuild(engine::CanvasUpdate executing) override;
    // The scroll view has no size of its own to offer a parent layout.
    float minWidth() const override { return -1.0f; }
    float preferredWidth() const override { return -1.0f; }
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return -1.0f; }
    float preferredHeight() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return -1; }
    // Sizes the viewport (and the scrollbars) for the scrollbars that hide.
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    bool WantsUpdate() const override { return true; }
    engine::RectTransform* viewRect() const;

private:
    // A box as centre and half sizes (z is always 0 here).
    struct Box {
        engine::Vector2 center;
        engine::Vector2 extents;
        engine::Vector2 min() const { return center - extents; }
        engine::Vector2 max() const { return center + extents; }
        engine::Vector2 size() const { return extents * 2.0f; }
        bool operator==(const Box& other) const;
    };

    void SetDirty();
    void SetDirtyCaching();
    void EnsureLayoutHasRebuilt();
    void UpdateBounds() const;
    Box GetBounds() const;
    engine::Vector2 CalculateOffset(const engine::Vector2& delta) const;
    void UpdateCachedData();
    void UpdateScrollbars(const engine::Vector2& offset);
    void UpdateScrollbarVisibility();
    void UpdateScrollbarLayout();
    void UpdatePrevData();
    void ListenToScrollbars();
    void UnlistenToScrollbars();
    static void UpdateOneScrollbarVisibility(bool xScrollingNeeded, bool xAxisEnabled, ScrollbarVisibility visibility,
                                             engine::Scrollbar* scrollbar);
    static float RubberDelta(float overStretching, float viewSize);
    float NormalizedPosition(int axis) const;
    engine::Vector2 OwnSize() const;

    engine::Ref<engine::RectTransform> m_Content;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1.0f;
    engine::Ref<engine::RectTransform> m_Viewport;
    engine::Ref<engine::Scrollbar> m_HorizontalScrollbar;
    engine::Ref<engine::Scrollbar> m_VerticalScrollbar;
    ScrollbarVisibility m_HorizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility m_VerticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float m_HorizontalScrollbarSpacing = 0.0f;
    float m_VerticalScrollbarSpacing = 0.0f;
    ScrollRectEvent m_OnValueChanged;

    engine::Vector2 m_PointerStartLocalCursor;
    engine::Vector2 m_ContentStartPosition;
    mutable engine::Ref<engine::RectTransform> m_ViewRect;
    mutable Box m_ContentBounds;
    mutable Box m_ViewBounds;
    engine::Vector2 m_Velocity;
    bool m_Dragging = false;
    bool m_Scrolling = false;
    engine::Vector2 m_PrevPosition;
    Box m_PrevContentBounds;
    Box m_PrevViewBounds;
    bool m_HasRebuiltLayout = false;
    bool m_HSliderExpand = false;
    bool m_VSliderExpand = false;
    float m_HSliderHeight = 0.0f;
    float m_VSliderWidth = 0.0f;
    engine::Ref<engine::RectTransform> m_HorizontalScrollbarRect;
    engine::Ref<engine::RectTransform> m_VerticalScrollbarRect;

    // Scrollbar listeners, so they can be removed again.
    engine::SubscriptionToken _horizontalListener = 0;
    engine::SubscriptionToken _verticalListener = 0;
    // The own rectangle's size at the last look (the engine has no size-changed callback).
    engine::Vector2 _lastOwnSize;
};

} // namespace game
