/*
 * Switches off the graphics, particles and tweens of list children outside the scroll view, and on
 * again when they return. RefreshChildrenList gathers each child's components into an entry;
 * UpdateVisibility then tests a limited number of entries per pass, on scrolling and on a timer,
 * while ForceUpdateAll tests them all. Both compare world boxes with the widened viewport, record
 * the old and new visibility in the entry and leave the switching to ApplyState. Components added
 * inside a child later are not known until the list is refreshed.
 */
#include "game/Components/UI/OptimizedLayoutGroup/Auto/OptimizedLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/UiParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimationComponent.h"

#include <algorithm>

namespace game {

namespace {

template <typename T>
void Collect(const engine::GameObject& root, std::vector<engine::Ref<T>>& out) {
    for (T* found : root.GetComponentsInChildren<T>(false)) out.emplace_back(found);
}

template <typename T>
void SetAllEnabled(const std::vector<engine::Ref<T>>& components, bool enabled) {
    for (const engine::Ref<T>& component : components) {
        if (component) component->SetEnabled(enabled);
    }
}

} // namespace

// Takes corners 0 and 2 as minimum and maximum, which fits a rect that is neither rotated nor
// mirrored.
engine::Rect WorldBox(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

// The comparisons are strict, so boxes that merely touch do not overlap: 0 to 10 and 10 to 20 on x
// gives false.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && b.yMin() < a.yMax() && a.yMin() < b.yMax();
}

// The hierarchy is searched once here, so the visibility passes only walk ready lists. A text is
// sorted by its rich text setting at this moment; ApplyState treats both lists alike.
OptimizedLayoutGroup::OptimizedChild::OptimizedChild(engine::RectTransform* rect) : rectTransform(rect) {
    if (!rect) return;
    const engine::GameObject& root = *rect->gameObject();
    Collect(root, images);
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(false)) {
        (text->supportRichText() ? richTextComponents : textComponents).emplace_back(text);
    }
    Collect(root, rawImages);
    Collect(root, uiParticles);
    Collect(root, tweenAnimations);
}

// --- lifecycle ------------------------------------------------------------------------------

void OptimizedLayoutGroup::Awake() { FindReferences(); }

void OptimizedLayoutGroup::FindReferences() {
    // A reference that was set beforehand wins; the parents are searched only when there is none.
    if (!scrollRect) scrollRect = engine::Ref<engine::ScrollRect>(gameObject()->GetComponentInParent<engine::ScrollRect>());
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!content && scroll) content = engine::Ref<engine::RectTransform>(scroll->content());
    // A scroll rect without a viewport of its own serves as the view itself.
    if (scroll) _viewportRect = engine::Ref<engine::RectTransform>(scroll->viewport() ? scroll->viewport() : scroll->rectTransform());
}

void OptimizedLayoutGroup::Start() {
    FindReferences(); // references given after this component woke
    if (!scrollRect) {
        engine::Log::Warning("OptimizedLayoutGroup on {}: ScrollRect reference is missing!", gameObject()->name());
        // Without a scroll rect there is no view to measure against, so the component turns itself
        // off.
        SetEnabled(false);
        return;
    }
    if (!content) {
        engine::Log::Warning("OptimizedLayoutGroup on {}: Content reference is missing!", gameObject()->name());
        SetEnabled(false);
        return;
    }
    // OnEnable may have run before the scroll rect was known. Subscribe does nothing while a token
    // is held, so calling it from both places leaves one subscription.
    Subscribe();
    RefreshChildrenList();
}

void OptimizedLayoutGroup::OnEnable() { Subscribe(); }

void OptimizedLayoutGroup::OnDisable() { Unsubscribe(); }

void OptimizedLayoutGroup::Subscribe() {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll || _scrollToken) return;
    // Remembered apart from scrollRect, so that Unsubscribe reaches the right object after the
    // public field was changed.
    _subscribedTo = scrollRect;
    _scrollToken = scroll->ValueChanged.Subscribe([this](engine::Vector2) { OnScrolled(); });
}

void OptimizedLayoutGroup::Unsubscribe() {
    if (engine::ScrollRect* scroll = _subscribedTo.Get(); scroll && _scrollToken) scroll->ValueChanged.Unsubscribe(_scrollToken);
    _scrollToken = 0;
    _subscribedTo = {};
}

// Forced, so the checked children get their state set again even when their visibility is
// unchanged; the limit of maxChecksPerFrame still holds.
void OptimizedLayoutGroup::OnScrolled() { UpdateVisibility(true); }

void OptimizedLayoutGroup::Update() {
    const float now = static_cast<float>(engine::Time::time());
    if (autoRefreshOnChildCountChange && content && now - _lastChildCountCheckTime >= childCountCheckInterval) {
        _lastChildCountCheckTime = now;
        const int count = static_cast<int>(content->children().size());
        // Only the number is compared, so after exchanging or activating children
        // RefreshChildrenList has to be called by hand.
        if (count != _lastChildCount) {
            if (debugMode) {
                engine::Log::Info("OptimizedLayoutGroup: Child count changed from {} to {}. Refreshing children list...", _lastChildCount, count);
            }
            RefreshChildrenList();
            // Gives the new entries their state at once, where UpdateVisibility might need several
            // passes to reach them all.
            ForceUpdateAll();
        }
    }
    if (now - _lastUpdateTime >= updateInterval) {
        _lastUpdateTime = now;
        UpdateVisibility(false);
    }
}

// --- entries --------------------------------------------------------------------------------

void OptimizedLayoutGroup::RefreshChildrenList() {
    engine::RectTransform* root = content.Get();
    if (!root) return;
    _optimizedChildren.clear();
    for (engine::Transform* child : root->children()) {
        auto* rect = dynamic_cast<engine::RectTransform*>(child);
        // Children that are inactive now get no entry and are left alone until a later refresh
        // finds them active.
        if (!rect || !child->gameObject()->activeInHierarchy()) continue;
        _optimizedChildren.emplace_back(rect);
    }
    // Counts inactive children too, because Update compares it with the same full count. Storing
    // the number of entries would cause a refresh at each check as soon as one child is inactive.
    _lastChildCount = static_cast<int>(root->children().size());
    if (debugMode) {
        engine::Log::Info("OptimizedLayoutGroup: Registered {} children for optimization (Total children: {})", _optimizedChildren.size(),
                          _lastChildCount);
    }
}

// The same comparison as in Update, but without waiting for the interval and regardless of
// autoRefreshOnChildCountChange.
void OptimizedLayoutGroup::CheckChildCountNow() {
    if (!content) return;
    const int count = static_cast<int>(content->children().size());
    if (count != _lastChildCount) {
        if (debugMode) {
            engine::Log::Info("OptimizedLayoutGroup: Manual check - Child count changed from {} to {}. Refreshing children list...", _lastChildCount,
                              count);
        }
        RefreshChildrenList();
        ForceUpdateAll();
    } else if (debugMode) {
        engine::Log::Info("OptimizedLayoutGroup: Manual check - Child count unchanged ({})", count);
    }
}

engine::Rect OptimizedLayoutGroup::WidenedViewport() const {
    const engine::Rect box = WorldBox(*_viewportRect.Get());
    // The margin lets children switch on shortly before they scroll into view: a viewport from 0
    // to 100 with a buffer of 50 counts as -50 to 150.
    return engine::Rect::MinMax(box.xMin() - cullingBuffer, box.yMin() - cullingBuffer, box.xMax() + cullingBuffer, box.yMax() + cullingBuffer);
}

// Goes round the entries in turn, going on where the last pass stopped: with 10 entries and 4
// checks, the passes take 0 to 3, 4 to 7, then 8, 9, 0 and 1.
void OptimizedLayoutGroup::UpdateVisibility(bool force) {
    if (_optimizedChildren.empty() || !_viewportRect) return;
    const engine::Rect view = WidenedViewport();
    const int total = static_cast<int>(_optimizedChildren.size());
    // The list may have become shorter since the last pass, which would leave the index beyond its
    // end.
    if (_currentCheckIndex >= total) _currentCheckIndex = 0;
    // At least one check, even with a setting of 0 or less, and at most one per entry. The return
    // on an empty list above keeps total at 1 or more, as clamp needs.
    const int checks = std::clamp(maxChecksPerFrame, 1, total);
    for (int i = 0; i < checks; ++i) {
        OptimizedChild& child = _optimizedChildren[static_cast<std::size_t>(_currentCheckIndex)];
        _currentCheckIndex = (_currentCheckIndex + 1) % total;
        // The child may have been destroyed since the last refresh; its entry stays until the next
        // one.
        if (!child.rectTransform) continue;
        // The old state has to be saved before the new one is written, since ApplyState detects a
        // change from the pair.
        child.wasVisible = child.isVisible;
        child.isVisible = Overlaps(WorldBox(*child.rectTransform.Get()), view);
        if (child.isVisible != child.wasVisible || force) ApplyState(child);
    }
}

// Leaves _currentCheckIndex as it is, so the round of UpdateVisibility goes on undisturbed.
void OptimizedLayoutGroup::ForceUpdateAll() {
    if (_optimizedChildren.empty() || !_viewportRect) return;
    const engine::Rect view = WidenedViewport();
    for (OptimizedChild& child : _optimizedChildren) {
        if (!child.rectTransform) continue;
        child.wasVisible = child.isVisible;
        child.isVisible = Overlaps(WorldBox(*child.rectTransform.Get()), view);
        ApplyState(child);
    }
}

void OptimizedLayoutGroup::ApplyState(OptimizedChild& child) const {
    if (!child.rectTransform) return;
    // Both are false when a forced call finds no change. Graphics are then set again, while
    // particles and tweens, which react only to a change, are not touched.
    const bool appeared = child.isVisible && !child.wasVisible;
    const bool vanished = child.wasVisible && !child.isVisible;
    if (optimizeUIComponents) {
        SetAllEnabled(child.images, child.isVisible);
        SetAllEnabled(child.richTextComponents, child.isVisible);
        SetAllEnabled(child.textComponents, child.isVisible);
        SetAllEnabled(child.rawImages, child.isVisible);
    }
    if (optimizeParticles) {
        for (const auto& particles : child.uiParticles) {
            if (!particles) continue;
            // An effect that is already running is left alone and does not start over.
            if (appeared && (particles->isStopped() || particles->isPaused())) {
                particles->Play();
            } else if (vanished && (particles->isPlaying() || particles->isEmitting())) {
                // Clearing also removes the particles already in the air, which would otherwise
                // live on after emission stops.
                particles->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
            }
        }
    }
    if (optimizeTweenAnimations) {
        for (const auto& animation : child.tweenAnimations) {
            // Animations whose settings are not active are neither started nor paused here.
            if (!animation || !animation->settings().isActive) continue;
            if (appeared) animation->Play();
            if (vanished) animation->Pause();
        }
    }
    if (debugMode && child.isVisible != child.wasVisible) {
        engine::Log::Info("OptimizedLayoutGroup: {} visibility changed to {}", child.rectTransform->gameObject()->name(),
                          child.isVisible ? "True" : "False");
    }
}

// --- switches -------------------------------------------------------------------------------

void OptimizedLayoutGroup::RestoreAll() {
    // Needed when a switch is turned off: ApplyState no longer touches that group then, so
    // whatever was disabled out of view would stay so. It brings back all groups, not just the one
    // switched off; the next forced pass over a child out of view disables its graphics again if
    // their switch is still on.
    for (OptimizedChild& child : _optimizedChildren) {
        if (!child.rectTransform) continue;
        SetAllEnabled(child.images, true);
        SetAllEnabled(child.richTextComponents, true);
        SetAllEnabled(child.textComponents, true);
        SetAllEnabled(child.rawImages, true);
        for (const auto& particles : child.uiParticles) {
            if (particles && particles->isStopped()) particles->Play();
        }
        for (const auto& animation : child.tweenAnimations) {
            if (animation && animation->settings().isActive) animation->Play();
        }
    }
}

void OptimizedLayoutGroup::SetOptimizationEnabled(bool uiComponents, bool particles, bool tweenAnimations) {
    optimizeUIComponents = uiComponents;
    optimizeParticles = particles;
    optimizeTweenAnimations = tweenAnimations;
    // The three switches are stored first; a single one turned off is enough to restore
    // everything.
    if (!uiComponents || !particles || !tweenAnimations) RestoreAll();
}

// Turning it on changes nothing at once; the graphics follow with the next change of visibility or
// forced pass.
void OptimizedLayoutGroup::SetUIComponentsOptimizationEnabled(bool enabled) {
    optimizeUIComponents = enabled;
    if (!enabled) RestoreAll();
}

// Once turned on, it stops an effect when its child next leaves the view, not before.
void OptimizedLayoutGroup::SetParticleOptimizationEnabled(bool enabled) {
    optimizeParticles = enabled;
    if (!enabled) RestoreAll();
}

// Turning it off sets active animations playing at once, also those of children out of view.
void OptimizedLayoutGroup::SetTweenOptimizationEnabled(bool enabled) {
    optimizeTweenAnimations = enabled;
    if (!enabled) RestoreAll();
}

} // namespace game
