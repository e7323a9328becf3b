#pragma once

#include "game/Components/Selector/Core/BaseScrollItem.h"
#include "game/Components/Selector/Core/IScrollController.h"
#include "game/Components/Selector/Core/ScrollItemModifier.h"
#include "game/Components/Selector/Core/ScrollItemProcessor.h"

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"
#include "engine/tween/Ease.h"
#include "engine/ui/EventHandlers.h"

#include <memory>
#include <vector>

namespace engine {
class RectTransform;
class Sequence;
} // namespace engine

namespace game {

class EventPassThrough;

// An abstract carousel of interface items. The user drags the row (or column); after the release
// it coasts, its velocity shrinking by the damping once a frame, then a tween (the magnet) brings
// the item nearest the centre to the centre. Optional next/previous buttons step one item; with
// looping on, items that leave one end come back at the other.
//
// The carousel never places items itself: each item carries a scroll value (0 = centre,
// neighbours `ItemSpacing` apart) and every frame the effect pipeline, made from the configs at
// injection, turns each value into the item's placement, opacity, rotation and scale.
//
// Velocities are in scroll units per frame: a drag of one item-container width with sensitivity 1
// moves the items by one unit (for a vertical carousel too). Subclasses make the items (SpawnItems).
class UIScroller : public engine::Component,
                   public IScrollController,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    static constexpr float SOLID_CLAMP_BOUND = 0.1f;
    static constexpr float SOFT_CLAMP_BOUND = 0.5f;
    static constexpr float COAST_STOP_VELOCITY = 0.01f;
    static constexpr float MOVE_MIN_VELOCITY = 0.002f;
    static constexpr float MAGNET_MIN_SHIFT = 0.01f;
    static constexpr float MIN_ITEM_SPACING = 0.0001f;

    ENGINE_INJECT_CONSTRUCT(engine::Component)
    // Injection: stores the modifier (owned by the container), reads the item container's width,
    // initialises the modifier with the configs and subscribes the navigation buttons.
    void Construct(ScrollItemObjectModifier* modifier);

    // Starts over: index 0, clears the items, computes the spacing when asked to, spawns the items.
    // May be called again; each call destroys and respawns the items.
    void Initialize();
    // Allows (true) or forbids (false) moving the items by dragging.
    void SetState(bool allowed) { _state = allowed; }
    // Tweens one item onwards (towards higher indices); nothing at the end of a non-looping carousel.
    virtual void ScrollToNext();
    // Tweens one item back; nothing at the start of a non-looping carousel.
    virtual void ScrollToPrevious();

    // Raised with the item nearest the centre whenever another item becomes the nearest.
    engine::Signal<BaseScrollItem*> OnClosestItemChanged;

    // IScrollController
    float Sensitivity() const override { return _sensitivity; }
    void SetSensitivity(float value) override { _sensitivity = value; }
    float Damping() const override { return _damping; }
    // Clamped to 0..1.
    void SetDamping(float value) override;
    bool IsVerticalScroll() const override { return _isVerticalScroll; }
    void SetIsVerticalScroll(bool value) override { _isVerticalScroll = value; }
    const std::vector<engine::Ref<BaseScrollItem>>& ScrollItems() const override { return _scrollItems; }
    // Appends the item unless it is null, being destroyed or already listed; its value is kept.
    void AddScrollItem(BaseScrollItem* item) override;
    // Takes the item out; when it was listed, the current velocity is added to every remaining item.
    void RemoveScrollItem(BaseScrollItem* item) override;
    // Lists every active item under the item container in hierarchy order, sets the index to
    // count / 2, adds the current velocity to every item and notes the nearest item (not raised).
    void RefreshScrollItems() override;

    // Pointer input (screen positions).
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    // Seconds of a magnet or step tween; clamped to 0.1..2.
    float MagnettingDuration() const { return _magnettingDuration; }
    void SetMagnettingDuration(float value);
    engine::Ease MagnettingEase() const { return _magnettingEase; }
    void SetMagnettingEase(engine::Ease value) { _magnettingEase = value; }
    bool Looping() const { return _looping; }
    void SetLooping(bool value) { _looping = value; }
    // Items that fit between -1 and +1; at least 2.
    int VisibleItems() const { return _visibleItems; }
    void SetVisibleItems(int value) { _visibleItems = value < 2 ? 2 : value; }
    bool AutoComputeSpacing() const { return _autoComputeSpacing; }
    void SetAutoComputeSpacing(bool value) { _autoComputeSpacing = value; }
    // Scroll-value distance between neighbours; at least MIN_ITEM_SPACING.
    float ItemSpacing() const { return _itemSpacing; }
    void SetItemSpacing(float value) { _itemSpacing = value < MIN_ITEM_SPACING ? MIN_ITEM_SPACING : value; }
    // Index of the item at, or moving to, the centre.
    int CurrentItemIndex() const { return _currentItemIndex; }
    // Tight end stops (0.1 past the ends instead of 0.5) for a non-looping carousel.
    bool SolidClampingBounds() const { return solidClampingBounds; }
    void SetSolidClampingBounds(bool value) { solidClampingBounds = value; }

    // Scene set-up, before injection: the effect configs (assets, not owned), the items' parent
    // (its width is the drag unit) and the navigation buttons (any may be null).
    void SetConfigs(std::vector<const ScrollItemProcessorConfig*> configs) { _configs = std::move(configs); }
    void SetItemContainer(engine::RectTransform* container);
    engine::RectTransform* ItemContainer() const { return _itemContainer.Get(); }
    void SetNextButton(EventPassThrough* button);
    void SetPreviousButton(EventPassThrough* button);

    // State, for the owner and for diagnostics.
    float ScrollVelocity() const { return _currentScrollVelocity; }
    bool IsMagnetting() const { return _isMagnetting; }
    bool IsScrolling() const { return _isScrolling; }
    bool IsDragging() const { return _isDragging; }
    bool State() const { return _state; }
    // The item nearest the centre at the last check, or null.
    BaseScrollItem* CurrentClosestItem() const { return _currentClosestItem.Get(); }
    // The injected modifier, or null (also once its container has freed it).
    ScrollItemObjectModifier* Modifier() const;

protected:
    // Makes every item under the item container, gives each its starting value, adds them in
    // order of rising value and sets CurrentItemIndex to the item placed at 0.
    virtual void SpawnItems() = 0;
    // Destroys every item's object and empties the list.
    virtual void ClearItems();
    // The frame step: drag rest detection, coasting and the magnet, then the effects.
    void Update() override;
    // Wraps the values when looping, runs the effects on every item, raises OnClosestItemChanged
    // when the nearest item changed and shows or hides the buttons.
    virtual void ApplyProcessorsToItems();
    virtual void CheckClosestItemChanged();
    // 0 while dragging is forbidden or there are no items; the velocity itself when looping; else
    // 0 when it would push the first item past +bound or the last past -bound.
    virtual float ClampScrollVelocity(float velocity) const;
    virtual bool CanMoveRight() const;
    virtual bool CanMoveLeft() const;
    // Tweens the nearest item to the centre unless it is already within MAGNET_MIN_SHIFT.
    virtual void StartMagnetting();
    // Kills the magnet tween without completing it (items stay where they are).
    virtual void StopMagnetting();
    // The live item with the smallest |value| (the earlier one on ties), or null.
    virtual BaseScrollItem* FindClosestItemToCenter() const;
    // The shift that centres the item (0 for null).
    virtual float CalculateShiftAmount(const BaseScrollItem* item) const;
    // Tweens every item by `shift` over MagnettingDuration; a target index >= 0 becomes the
    // current index (modulo the count when looping, else at most count - 1). A tween that still
    // runs is replaced: the new one aims `shift` beyond the old one's targets, so quick steps add up.
    virtual void StartMagnettingTween(float shift, int targetIndex);
    virtual void InitializeObjectModifier();
    virtual void SetupNavigationButtons();
    virtual void UpdateButtonStates();
    // Unsubscribes from the buttons, stops the magnet and disposes the modifier. Overrides call it.
    void OnDestroy() override;

    // The spacing step of Initialize alone: 2 / (visible - 1) when automatic.
    void ComputeSpacingIfNeeded();
    // Clamped to 0..count - 1 (0 without items).
    void SetCurrentItemIndex(int index);
    // Adds the current velocity to every live item.
    void AddVelocityToItems();

    std::vector<const ScrollItemProcessorConfig*> _configs;
    float _sensitivity = 1.0f;
    float _damping = 0.9f;
    bool _isVerticalScroll = true;
    engine::Ref<engine::RectTransform> _itemContainer;
    engine::Ref<EventPassThrough> _nextButton;
    engine::Ref<EventPassThrough> _previousButton;
    float _magnettingDuration = 0.5f;
    engine::Ease _magnettingEase = engine::Ease::OutCubic;
    std::vector<engine::Ref<BaseScrollItem>> _scrollItems;
    bool _looping = false;
    int _visibleItems = 3;
    bool _autoComputeSpacing = true;
    float _itemSpacing = 0.5f;
    bool solidClampingBounds = false;
    bool _state = true;
    bool _isScrolling = false;
    bool _isDragging = false;
    engine::Vector2 _lastPointerPosition;
    float _currentScrollVelocity = 0.0f;
    float _containerWidth = 1.0f;
    bool _isMagnetting = false;
    double _lastDragTime = 0.0;
    std::shared_ptr<engine::Sequence> _magnettingSequence;
    int _currentItemIndex = 0;
    engine::Ref<BaseScrollItem> _currentClosestItem;
    ScrollItemObjectModifier* _objectModifier = nullptr;

private:
    int IndexOf(const BaseScrollItem* item) const;

    struct MagnetTarget {
        engine::Ref<BaseScrollItem> item;
        float value = 0.0f;
    };
    // Where the running magnet tween takes each item.
    std::vector<MagnetTarget> _magnetTargets;

    std::weak_ptr<const void> _modifierLifetime;
    engine::SubscriptionToken _nextToken = 0;
    engine::SubscriptionToken _previousToken = 0;
};

} // namespace game
