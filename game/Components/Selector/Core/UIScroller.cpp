/*
 * Turns pointer movement into a velocity, adds it to the items' scroll values once a frame and
 * settles the row with a tween when it runs out. Construct comes first, since it supplies the
 * effect modifier, the drag scale and the button subscriptions; Initialize then fills the list.
 * The pointer handlers set the flags and velocity that Update acts on, except while _isMagnetting
 * is set, when the tween writes the values. Both paths end in ApplyProcessorsToItems. Without
 * looping, the list must stay in rising scroll order, because the end stops read its first and
 * last entries.
 */
#include "game/Components/Selector/Core/UIScroller.h"

#include "game/Components/Selector/Core/Utils/EventPassThrough.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The non-negative remainder of index / count (count > 0).
int WrapIndex(int index, int count) {
    // The % operator keeps the sign of the index: with 5 items, -1 gives -1 and is lifted to 4,
    // while 5 gives 0.
    const int wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

} // namespace

void UIScroller::Construct(ScrollItemObjectModifier* modifier) {
    _objectModifier = modifier;
    // The modifier belongs to the container, so only this weak handle can tell whether the raw
    // pointer is still valid.
    _modifierLifetime = modifier ? modifier->Lifetime() : std::weak_ptr<const void>();
    if (engine::RectTransform* container = _itemContainer.Get()) {
        const float width = container->rect().width;
        // OnDrag divides by this width, so a zero width must not replace the default of 1.
        if (width > 0.0f) {
            _containerWidth = width;
        } else {
            engine::Log::Warning("[UIScroller] {} has an item container without width; drags use 1 pixel per unit", name());
        }
    }
    InitializeObjectModifier();
    SetupNavigationButtons();
}

ScrollItemObjectModifier* UIScroller::Modifier() const {
    return _modifierLifetime.expired() ? nullptr : _objectModifier;
}

void UIScroller::Initialize() {
    _currentItemIndex = 0;
    ClearItems();
    // The spacing is settled before SpawnItems, so a subclass that places its items by
    // _itemSpacing gets the current value.
    ComputeSpacingIfNeeded();
    SpawnItems();
}

void UIScroller::ComputeSpacingIfNeeded() {
    // With 5 visible items the spacing is 2 / 4 = 0.5, which puts them at -1, -0.5, 0, 0.5 and 1.
    // The test for more than one keeps the divisor above zero.
    if (_autoComputeSpacing && _visibleItems > 1) _itemSpacing = 2.0f / static_cast<float>(_visibleItems - 1);
}

void UIScroller::SetDamping(float value) { _damping = engine::Mathf::Clamp(value, 0.0f, 1.0f); }

void UIScroller::SetMagnettingDuration(float value) { _magnettingDuration = engine::Mathf::Clamp(value, 0.1f, 2.0f); }

void UIScroller::SetItemContainer(engine::RectTransform* container) { _itemContainer = engine::Ref<engine::RectTransform>(container); }

void UIScroller::SetNextButton(EventPassThrough* button) { _nextButton = engine::Ref<EventPassThrough>(button); }

void UIScroller::SetPreviousButton(EventPassThrough* button) { _previousButton = engine::Ref<EventPassThrough>(button); }

void UIScroller::SetCurrentItemIndex(int index) {
    const int count = static_cast<int>(_scrollItems.size());
    _currentItemIndex = count == 0 ? 0 : engine::Mathf::Clamp(index, 0, count - 1);
}

int UIScroller::IndexOf(const BaseScrollItem* item) const {
    for (std::size_t i = 0; i < _scrollItems.size(); ++i) {
        if (_scrollItems[i].Get() == item) return static_cast<int>(i);
    }
    return -1;
}

void UIScroller::ClearItems() {
    for (const auto& item : _scrollItems) {
        if (BaseScrollItem* live = item.Get()) engine::GameObject::Destroy(live->gameObject());
    }
    _scrollItems.clear();
}

void UIScroller::AddScrollItem(BaseScrollItem* item) {
    if (BaseScrollItem::IsGone(item) || IndexOf(item) >= 0) return;
    _scrollItems.emplace_back(item);
}

void UIScroller::RemoveScrollItem(BaseScrollItem* item) {
    // Null has to leave here: IndexOf compares with what each handle yields, so it would match the
    // first dead entry and erase that one.
    if (!item) return;
    const int index = IndexOf(item);
    if (index < 0) return;
    _scrollItems.erase(_scrollItems.begin() + index);
    AddVelocityToItems();
}

void UIScroller::RefreshScrollItems() {
    // Only the handles are dropped, the objects stay alive, unlike in ClearItems.
    _scrollItems.clear();
    if (engine::RectTransform* container = _itemContainer.Get()) {
        for (BaseScrollItem* item : container->gameObject()->GetComponentsInChildren<BaseScrollItem>(false)) {
            if (!BaseScrollItem::IsGone(item)) _scrollItems.emplace_back(item);
        }
    }
    _currentItemIndex = static_cast<int>(_scrollItems.size()) / 2;
    AddVelocityToItems();
    _currentClosestItem = engine::Ref<BaseScrollItem>(FindClosestItemToCenter());
}

void UIScroller::AddVelocityToItems() {
    for (const auto& item : _scrollItems) {
        BaseScrollItem* live = item.Get();
        if (!BaseScrollItem::IsGone(live)) live->OnScrollValueChanged(_currentScrollVelocity);
    }
}

void UIScroller::OnPointerDown(engine::PointerEventData& data) {
    _isScrolling = true;
    _isDragging = false;
    _lastPointerPosition = data.position;
    // Clearing the velocity and killing the magnet makes a moving row stop under the finger, so
    // the drag starts from where the items stand.
    _currentScrollVelocity = 0.0f;
    StopMagnetting();
}

void UIScroller::OnDrag(engine::PointerEventData& data) {
    if (!_isScrolling) return;
    const float moved = _isVerticalScroll ? data.position.y - _lastPointerPosition.y : data.position.x - _lastPointerPosition.x;
    // Only the velocity is set here; Update moves the items. A move of 50 pixels with a 500 pixel
    // container and sensitivity 1 gives 0.1 units per frame.
    _currentScrollVelocity = ClampScrollVelocity(_sensitivity * moved / _containerWidth);
    _lastPointerPosition = data.position;
    _lastDragTime = engine::Time::time();
    _isDragging = true;
}

void UIScroller::OnEndDrag(engine::PointerEventData&) {
    _isDragging = false;
    // Ending the drag while still held stops the items; after the release they coast.
    if (_isScrolling) _currentScrollVelocity = 0.0f;
}

// The velocity is kept, and the cleared flag lets the next Update coast with it or start the
// magnet.
void UIScroller::OnPointerUp(engine::PointerEventData&) { _isScrolling = false; }

float UIScroller::ClampScrollVelocity(float velocity) const {
    // Coasting passes through here too, so forbidding movement also stops a row that is still
    // rolling.
    if (!_state || _scrollItems.empty()) return 0.0f;
    if (_looping) return velocity;
    const float bound = solidClampingBounds ? SOLID_CLAMP_BOUND : SOFT_CLAMP_BOUND;
    const BaseScrollItem* first = _scrollItems.front().Get();
    const BaseScrollItem* last = _scrollItems.back().Get();
    // A positive velocity raises the values, so the first item shows how far the row was pulled
    // past its start. With the soft bound of 0.5 and the first item at 0.6, a velocity of 0.1
    // becomes 0, while -0.1 passes and brings the row back. The position before the step is
    // tested, so a single step may still cross the bound.
    if (velocity > 0.0f && first && first->ScrollValue() > bound) return 0.0f;
    if (velocity < 0.0f && last && last->ScrollValue() < -bound) return 0.0f;
    return velocity;
}

void UIScroller::Update() {
    // While the magnet runs, its tween alone sets the values; adding velocity as well would pull
    // the items off their targets.
    if (!_isMagnetting) {
        if (_isScrolling) {
            // A finger that rests stops the items after two frame times without a drag movement.
            if (_isDragging && engine::Time::time() - _lastDragTime > 2.0 * static_cast<double>(engine::Time::deltaTime())) {
                _isDragging = false;
                _currentScrollVelocity = 0.0f;
            }
        } else if (std::fabs(_currentScrollVelocity) > COAST_STOP_VELOCITY) {
            // With a damping of 0.9, a velocity of 0.05 needs 16 frames to drop below the stop
            // threshold of 0.01, unless an end stop zeroes it sooner.
            _currentScrollVelocity = ClampScrollVelocity(_currentScrollVelocity * _damping);
        } else {
            _currentScrollVelocity = 0.0f;
            // This is reached on every idle frame; the minimum shift in StartMagnetting keeps a
            // centred row from starting new tweens.
            StartMagnetting();
        }
        if (std::fabs(_currentScrollVelocity) > MOVE_MIN_VELOCITY) AddVelocityToItems();
    }
    ApplyProcessorsToItems();
}

void UIScroller::ApplyProcessorsToItems() {
    // The span is the length of one full turn of the row, so shifting an item by it keeps its
    // distance to its neighbours in the loop. An empty list gives 0, which must not become a
    // divisor.
    const float span = _itemSpacing * static_cast<float>(_scrollItems.size());
    if (_looping && span > 0.0f) {
        for (const auto& item : _scrollItems) {
            BaseScrollItem* live = item.Get();
            if (BaseScrollItem::IsGone(live)) continue;
            const float old = live->ScrollValue();
            float value = old;
            // The same as stepping by whole spans until the value lies in reach, without the loop.
            if (value > 1.0f) value -= std::ceil((value - 1.0f) / span) * span;
            // With 5 items 0.5 apart the span is 2.5. A value of 1.6 becomes -0.9 above and stays
            // there. A value of 1.2 becomes -1.3 and is returned to 1.2 here, so it waits past the
            // positive end until it exceeds 1.5.
            if (value < -1.0f) value += std::ceil((-1.0f - value) / span) * span;
            // The two steps can cancel out, as for 1.2, and then the virtual setter is not called.
            if (!engine::Mathf::Approximately(value, old)) live->SetScrollValue(value);
        }
    }
    if (ScrollItemObjectModifier* modifier = Modifier()) {
        for (const auto& item : _scrollItems) modifier->ProcessObject(item.Get());
    }
    CheckClosestItemChanged();
    UpdateButtonStates();
}

void UIScroller::CheckClosestItemChanged() {
    BaseScrollItem* closest = FindClosestItemToCenter();
    if (closest == _currentClosestItem.Get()) return;
    // The new item is stored before the signal is raised, so a listener that reads
    // CurrentClosestItem sees the same item. The argument is null once no live item is left.
    _currentClosestItem = engine::Ref<BaseScrollItem>(closest);
    OnClosestItemChanged.Invoke(closest);
}

BaseScrollItem* UIScroller::FindClosestItemToCenter() const {
    BaseScrollItem* closest = nullptr;
    float best = 0.0f;
    for (const auto& item : _scrollItems) {
        BaseScrollItem* live = item.Get();
        if (BaseScrollItem::IsGone(live)) continue;
        const float distance = std::fabs(live->ScrollValue());
        if (!closest || distance < best) {
            closest = live;
            best = distance;
        }
    }
    return closest;
}

bool UIScroller::CanMoveRight() const {
    const int count = static_cast<int>(_scrollItems.size());
    if (count == 0) return false;
    // A looping row with a single item has nowhere to go, so it needs at least two.
    return _looping ? count > 1 : _currentItemIndex < count - 1;
}

bool UIScroller::CanMoveLeft() const {
    const int count = static_cast<int>(_scrollItems.size());
    if (count == 0) return false;
    return _looping ? count > 1 : _currentItemIndex > 0;
}

void UIScroller::UpdateButtonStates() {
    const bool several = _scrollItems.size() > 1;
    if (EventPassThrough* next = _nextButton.Get()) {
        const bool show = (_looping && several) || (!_looping && CanMoveRight());
        // This runs every frame, so the object is touched only when its visibility really changes.
        if (next->gameObject()->activeSelf() != show) next->gameObject()->SetActive(show);
    }
    if (EventPassThrough* previous = _previousButton.Get()) {
        const bool show = (_looping && several) || (!_looping && CanMoveLeft());
        if (previous->gameObject()->activeSelf() != show) previous->gameObject()->SetActive(show);
    }
}

// An item at -0.3 needs a shift of 0.3 to reach the centre.
float UIScroller::CalculateShiftAmount(const BaseScrollItem* item) const { return item ? -item->ScrollValue() : 0.0f; }

void UIScroller::StartMagnetting() {
    if (_scrollItems.empty() || _isMagnetting) return;
    BaseScrollItem* closest = FindClosestItemToCenter();
    if (!closest) return;
    const float shift = CalculateShiftAmount(closest);
    if (std::fabs(shift) > MAGNET_MIN_SHIFT) StartMagnettingTween(shift, IndexOf(closest));
}

void UIScroller::StartMagnettingTween(float shift, int targetIndex) {
    // Two tweens writing the same items would end one step short; the new one takes over.
    std::vector<MagnetTarget> previousTargets;
    if (_magnettingSequence && _magnettingSequence->IsActive()) {
        // The old targets are saved before the list is cleared below, since the new ones are
        // computed from them.
        previousTargets = std::move(_magnetTargets);
        StopMagnetting();
    }
    _magnetTargets.clear();
    _isMagnetting = true;
    std::shared_ptr<engine::Sequence> sequence = engine::Tweens::MakeSequence();
    for (const auto& item : _scrollItems) {
        BaseScrollItem* live = item.Get();
        if (BaseScrollItem::IsGone(live)) continue;
        const engine::Ref<BaseScrollItem> handle(live);
        float from = live->ScrollValue();
        for (const MagnetTarget& previous : previousTargets) {
            // Take an item going from 1 to 0.5 when a second step of -0.5 arrives at 0.8. Counting
            // from the old target gives 0, a whole step further; counting from 0.8 would give 0.3,
            // off the grid. An item added since then has no old target and counts from its current
            // value.
            if (previous.item.Get() == live) from = previous.value;
        }
        const float target = from + shift;
        _magnetTargets.push_back(MagnetTarget{handle, target});
        auto tween = engine::Tweens::To(
            [handle] { return handle ? handle->ScrollValue() : 0.0f; },
            [handle](const float& value) {
                if (BaseScrollItem* alive = handle.Get()) alive->SetScrollValue(value);
            },
            target, _magnettingDuration);
        // The last write uses the exact target, so rounding does not build up over many steps.
        tween->OnComplete([handle, target] {
            if (BaseScrollItem* alive = handle.Get()) alive->SetScrollValue(target);
        });
        sequence->Join(tween);
    }
    const int count = static_cast<int>(_scrollItems.size());
    // The index changes when the tween starts, not when it ends, so a second quick click steps on
    // from the new index.
    if (targetIndex >= 0 && count > 0) _currentItemIndex = _looping ? WrapIndex(targetIndex, count) : std::min(targetIndex, count - 1);
    // The callbacks hold a handle: the tween may outlive the carousel that started it.
    const engine::Ref<UIScroller> self(this);
    sequence->SetEase(_magnettingEase);
    sequence->OnUpdate([self] {
        if (UIScroller* scroller = self.Get()) scroller->ApplyProcessorsToItems();
    });
    // This pointer is only compared, never dereferenced. Capturing the shared pointer would let
    // the sequence own itself through its callbacks. The comparison stops a replaced sequence from
    // clearing the state of its successor.
    const engine::Sequence* mine = sequence.get();
    auto finished = [self, mine] {
        UIScroller* scroller = self.Get();
        if (scroller && scroller->_magnettingSequence.get() == mine) {
            scroller->_magnettingSequence.reset();
            scroller->_isMagnetting = false;
        }
    };
    sequence->OnComplete([self, finished] {
        // The magnet state is cleared first, so a listener called by the step below sees
        // IsMagnetting as false.
        finished();
        // The items stand at their exact targets now: wrap them and place them there.
        if (UIScroller* scroller = self.Get()) scroller->ApplyProcessorsToItems();
    });
    sequence->OnKill(finished);
    _magnettingSequence = std::move(sequence);
}

void UIScroller::StopMagnetting() {
    // The local copy keeps the sequence alive during Kill, whose callback resets the member.
    if (std::shared_ptr<engine::Sequence> sequence = _magnettingSequence; sequence && sequence->IsActive()) sequence->Kill();
    _magnettingSequence.reset();
    _isMagnetting = false;
}

void UIScroller::ScrollToNext() {
    const int count = static_cast<int>(_scrollItems.size());
    if (_looping && count >= 2) {
        // Higher indices have higher values, so moving onwards takes a negative shift. In a loop
        // of 5, index 4 is followed by 0.
        StartMagnettingTween(-_itemSpacing, WrapIndex(_currentItemIndex + 1, count));
    } else if (!_looping && CanMoveRight()) {
        StartMagnettingTween(-_itemSpacing, _currentItemIndex + 1);
    }
}

void UIScroller::ScrollToPrevious() {
    const int count = static_cast<int>(_scrollItems.size());
    if (_looping && count >= 2) {
        // In a loop of 5, stepping back from index 0 wraps -1 to 4.
        StartMagnettingTween(_itemSpacing, WrapIndex(_currentItemIndex - 1, count));
    } else if (!_looping && CanMoveLeft()) {
        StartMagnettingTween(_itemSpacing, _currentItemIndex - 1);
    }
}

void UIScroller::InitializeObjectModifier() {
    // A modifier of another type, or none at all, is left as it is.
    if (auto* modifier = dynamic_cast<ScrollItemModifier*>(Modifier())) modifier->Initialize(_configs);
}

void UIScroller::SetupNavigationButtons() {
    // The handlers hold a handle rather than this, because a button may outlive the carousel. One
    // token is kept per button, so call this once per injection.
    const engine::Ref<UIScroller> self(this);
    if (EventPassThrough* next = _nextButton.Get()) {
        _nextToken = next->OnClick.Subscribe([self] {
            if (UIScroller* scroller = self.Get()) scroller->ScrollToNext();
        });
    }
    if (EventPassThrough* previous = _previousButton.Get()) {
        _previousToken = previous->OnClick.Subscribe([self] {
            if (UIScroller* scroller = self.Get()) scroller->ScrollToPrevious();
        });
    }
}

void UIScroller::OnDestroy() {
    // A token of 0 means that no subscription was made, and a button destroyed earlier yields null
    // and is skipped.
    if (EventPassThrough* next = _nextButton.Get(); next && _nextToken != 0) next->OnClick.Unsubscribe(_nextToken);
    if (EventPassThrough* previous = _previousButton.Get(); previous && _previousToken != 0) previous->OnClick.Unsubscribe(_previousToken);
    _nextToken = 0;
    _previousToken = 0;
    // The tween stops before the modifier is disposed, because its updates run the effects through
    // that modifier.
    StopMagnetting();
    if (ScrollItemObjectModifier* modifier = Modifier()) modifier->Dispose();
}

} // namespace game
