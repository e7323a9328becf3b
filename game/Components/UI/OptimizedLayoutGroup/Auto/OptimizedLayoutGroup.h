#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"
#include "engine/ui/Rect.h"

#include <vector>

namespace engine {
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
class TweenAnimationComponent;
class UiParticleSystem;
} // namespace engine

namespace game {

// Switches off what list entries draw (images, texts, raw images), their interface particles and
// their tween animations while the entries lie outside the scroll view's viewport widened by
// cullingBuffer, and back on when they return. Every active child of `content` is an entry; the
// components to switch are collected when the entry list is built. At most maxChecksPerFrame
// entries are tested per pass, resuming where the last pass stopped; passes run every
// updateInterval seconds and at every scroll movement. A changed child count rebuilds the list
// (checked every childCountCheckInterval seconds). Works with the engine's ScrollRect.
class OptimizedLayoutGroup : public engine::Component {
public:
    // One entry and what it switches.
    struct OptimizedChild {
        explicit OptimizedChild(engine::RectTransform* rect);

        engine::Ref<engine::RectTransform> rectTransform;
        std::vector<engine::Ref<engine::Image>> images;
        std::vector<engine::Ref<engine::Text>> richTextComponents; // texts that read rich-text tags
        std::vector<engine::Ref<engine::Text>> textComponents;
        std::vector<engine::Ref<engine::RawImage>> rawImages;
        std::vector<engine::Ref<engine::UiParticleSystem>> uiParticles;
        std::vector<engine::Ref<engine::TweenAnimationComponent>> tweenAnimations;
        bool isVisible = true;
        bool wasVisible = true;
    };

    // References: the scroll view (else the nearest one on this object or above) and its content.
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    // Optimisation settings.
    float cullingBuffer = 100.0f;
    bool optimizeUIComponents = true;
    bool optimizeParticles = true;
    bool optimizeTweenAnimations = true;
    bool debugMode = false;
    // Performance settings.
    int maxChecksPerFrame = 20;
    float updateInterval = 0.1f;
    // Dynamic content detection.
    bool autoRefreshOnChildCountChange = true;
    float childCountCheckInterval = 0.5f;

    // Rebuilds the entry list (every new entry counts as visible until tested).
    void RefreshChildrenList();
    // Tests every entry now and applies each one's state.
    void ForceUpdateAll();
    // Sets the three switches; any of them off restores every entry.
    void SetOptimizationEnabled(bool uiComponents, bool particles, bool tweenAnimations);
    void SetUIComponentsOptimizationEnabled(bool enabled);
    void SetParticleOptimizationEnabled(bool enabled);
    void SetTweenOptimizationEnabled(bool enabled);
    void SetAutoRefreshEnabled(bool enabled) { autoRefreshOnChildCountChange = enabled; }
    // Compares the child count now; a change rebuilds the list and tests every entry.
    void CheckChildCountNow();

    const std::vector<OptimizedChild>& optimizedChildren() const { return _optimizedChildren; }
    int currentCheckIndex() const { return _currentCheckIndex; }

protected:
    // Finds the scroll view, its content and viewport when not given.
    void Awake() override;
    // Switches itself off without a scroll view or a content; builds the entry list.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FindReferences();
    void Subscribe();
    void Unsubscribe();
    void UpdateVisibility(bool force);
    engine::Rect WidenedViewport() const;
    void ApplyState(OptimizedChild& child) const;
    void RestoreAll();
    void OnScrolled();

    std::vector<OptimizedChild> _optimizedChildren;
    engine::Ref<engine::RectTransform> _viewportRect;
    float _lastUpdateTime = 0.0f;
    int _currentCheckIndex = 0;
    int _lastChildCount = 0;
    float _lastChildCountCheckTime = 0.0f;
    engine::Ref<engine::ScrollRect> _subscribedTo;
    engine::SubscriptionToken _scrollToken = 0;
};

// The box between a rectangle's lower-left and upper-right world corners.
engine::Rect WorldBox(const engine::RectTransform& rect);
// Strict overlap: boxes that only touch along an edge do not overlap.
bool Overlaps(const engine::Rect& a, const engine::Rect& b);

} // namespace game
