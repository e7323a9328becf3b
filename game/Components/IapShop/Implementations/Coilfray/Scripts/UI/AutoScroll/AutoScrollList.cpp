/*
 * Brings a chosen entry of a scroll view to the middle of the visible area. Awake caches the
 * scroll view's parts and settles the scroll direction, which the later calculations depend on.
 * ScrollToObject checks that the object belongs to the content, TargetFor turns its distance from
 * the viewport's centre into a normalised position, CanMoveTo drops moves too small to matter, and
 * a tween carries out the rest. At most one tween is kept, and a new request stops the earlier
 * one.
 */
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/AutoScroll/AutoScrollList.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

// Serves the debug log only; a group of another kind gets the general name.
const char* LayoutName(const engine::LayoutGroup* group) {
    if (!group) return "None";
    if (dynamic_cast<const engine::VerticalLayoutGroup*>(group)) return "VerticalLayoutGroup";
    if (dynamic_cast<const engine::HorizontalLayoutGroup*>(group)) return "HorizontalLayoutGroup";
    if (dynamic_cast<const engine::GridLayoutGroup*>(group)) return "GridLayoutGroup";
    return "LayoutGroup";
}

// Corners 0 and 2 lie on a diagonal, so their midpoint is the centre wherever the pivot is.
engine::Vector3 Centre(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

} // namespace

void AutoScrollList::Awake() {
    engine::ScrollRect* scroll = gameObject()->GetComponent<engine::ScrollRect>();
    if (!scroll) {
        // The references stay empty after this return, which makes later ScrollToObject calls do
        // nothing.
        engine::Log::Error("[AutoScrollList] {} has no ScrollRect", name());
        return;
    }
    _scrollRect = engine::Ref<engine::ScrollRect>(scroll);
    _content = engine::Ref<engine::RectTransform>(scroll->content());
    // A scroll view without a viewport scrolls inside its own rectangle.
    _viewport = engine::Ref<engine::RectTransform>(scroll->viewport() ? scroll->viewport() : scroll->rectTransform());
    // Without content the group is null, and the direction falls through to the scroll view's own
    // flag below.
    engine::LayoutGroup* group = _content ? _content->gameObject()->GetComponent<engine::LayoutGroup>() : nullptr;
    _layoutGroup = engine::Ref<engine::LayoutGroup>(group);
    if (dynamic_cast<engine::VerticalLayoutGroup*>(group)) {
        _isVertical = true;
    } else if (dynamic_cast<engine::HorizontalLayoutGroup*>(group)) {
        _isVertical = false;
    } else if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(group)) {
        // With a fixed number of columns, further items add rows, so the grid grows downwards.
        _isVertical = grid->constraint() == engine::GridLayoutGroup::Constraint::FixedColumnCount;
    } else {
        _isVertical = scroll->vertical();
    }
    if (enableDebugLogs) {
        engine::Log::Info("[AutoScrollList] Detected direction: {}, Layout Group: {}", _isVertical ? "Vertical" : "Horizontal", LayoutName(group));
    }
}

// Stops the tween so that it doesn't outlive the list.
void AutoScrollList::OnDestroy() { KillTween(); }

void AutoScrollList::KillTween() {
    if (_currentScrollTween) _currentScrollTween->Kill();
    _currentScrollTween.reset();
}

void AutoScrollList::ScrollToObject(engine::GameObject* object) {
    if (!object || !_content) return;
    // Climbs from the object through its parents, so deeply nested objects count as well as direct
    // children. An object outside the content reaches the root and is ignored.
    for (const engine::Transform* node = object->transform(); node; node = node->parent()) {
        if (node == _content.Get()) {
            ScrollToCenter(*object);
            return;
        }
    }
}

void AutoScrollList::ScrollToCenter(engine::GameObject& object) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(object.transform());
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!rect || !scroll) return;
    // Comes before the position is read, so the old tween can't compete with the new one. It also
    // means a request that turns out to need no move still halts a scroll in progress.
    KillTween();
    const engine::Vector2 current = scroll->normalizedPosition();
    const engine::Vector2 target = TargetFor(*rect);
    if (enableDebugLogs) {
        engine::Log::Info("[AutoScrollList] Current pos: ({:.2f}, {:.2f}), Target pos: ({:.2f}, {:.2f})", current.x, current.y, target.x, target.y);
    }
    if (!CanMoveTo(current, target)) {
        if (enableDebugLogs) engine::Log::Info("[AutoScrollList] Cannot scroll - already at optimal position or at boundaries");
        return;
    }
    if (enableDebugLogs) engine::Log::Info("[AutoScrollList] Scrolling to center {}", object.name());
    // The tween's functions capture this reference rather than the component, and test it on each
    // call, so a destroyed scroll view is neither read nor written.
    engine::Ref<engine::ScrollRect> ref = _scrollRect;
    auto tween = engine::Tweens::To([ref] { return ref ? ref->normalizedPosition() : engine::Vector2{}; },
                                    [ref](engine::Vector2 value) {
                                        if (ref) ref->SetNormalizedPosition(value);
                                    },
                                    target, scrollDuration);
    // Links the tween to this object's lifetime, in addition to the kill in OnDestroy.
    tween->SetEase(scrollEase).SetLink(gameObject());
    _currentScrollTween = tween;
}

engine::Vector2 AutoScrollList::TargetFor(const engine::RectTransform& target) const {
    const engine::ScrollRect* scroll = _scrollRect.Get();
    const engine::RectTransform* content = _content.Get();
    const engine::RectTransform* viewport = _viewport.Get();
    // Starting from the current position leaves the other axis untouched, since only one
    // coordinate is changed below.
    engine::Vector2 position = scroll->normalizedPosition();
    if (!content || !viewport) return position;
    const int axis = _isVertical ? 1 : 0;
    const float contentSize = axis == 1 ? content->rect().height : content->rect().width;
    const float viewportSize = axis == 1 ? viewport->rect().height : viewport->rect().width;
    // Also keeps the division below from meeting zero or a negative length. The unchanged position
    // makes CanMoveTo answer false.
    if (contentSize <= viewportSize) {
        if (!_isVertical && enableDebugLogs) {
            engine::Log::Info("[AutoScrollList] Content fits in viewport - no scroll needed. Content: {}, Viewport: {}", contentSize, viewportSize);
        }
        return position;
    }
    // Both centres are converted to the content's local space, the space its rect size is measured
    // in, so canvas scale doesn't distort the ratio.
    const engine::Vector3 selected = content->InverseTransformPoint(Centre(target));
    const engine::Vector3 centre = content->InverseTransformPoint(Centre(*viewport));
    const float offset = axis == 1 ? selected.y - centre.y : selected.x - centre.x;
    const float scrollable = contentSize - viewportSize;
    float& coordinate = axis == 1 ? position.y : position.x;
    // With content 1000 high and a viewport of 400, 600 can be scrolled. An entry 150 above the
    // centre adds 150 / 600 = 0.25, so 0.5 becomes 0.75; from 0.9 the sum 1.15 is clamped to 1,
    // and the entry stops short of the middle.
    coordinate = std::clamp(coordinate + offset / scrollable, 0.0f, 1.0f);
    if (!_isVertical && enableDebugLogs) {
        engine::Log::Info("[AutoScrollList] Horizontal calculation - Selected center: {}, Viewport center: {}", selected.x, centre.x);
        engine::Log::Info("[AutoScrollList] Offset X: {}, Scrollable width: {}, Target normalized: {}", offset, scrollable, position.x);
    }
    return position;
}

// The scroll view must allow movement on the list's axis, and the change must exceed 0.01 of the
// scrollable length: with 600 to scroll, moves of up to about 6 units are skipped.
bool AutoScrollList::CanMoveTo(const engine::Vector2& current, const engine::Vector2& target) const {
    const engine::ScrollRect* scroll = _scrollRect.Get();
    if (_isVertical) return scroll->vertical() && std::fabs(target.y - current.y) > 0.01f;
    return scroll->horizontal() && std::fabs(target.x - current.x) > 0.01f;
}

} // namespace game
