#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Image;
class Mask;
class Outline;
class RawImage;
class RectTransform;
class Shadow;
class Text;
class TweenAnimationComponent;
class UiParticleSystem;
} // namespace engine

namespace game {

// An entry (or a part of one) of a ManuallyOptimizedLayoutGroup: it lists what it switches off
// while out of view and which kinds it manages. Sub-items follow their item's switching. Masks,
// outlines and shadows whose kind is not managed are switched off when the item wakes and stay
// off until ForceRestoreToVisible.
class ManuallyOptimizedLayoutItem : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<engine::Ref<engine::Text>> richTextComponents;
    std::vector<engine::Ref<engine::Text>> textComponents;
    std::vector<engine::Ref<engine::RawImage>> rawImages;
    std::vector<engine::Ref<engine::Mask>> masks;
    std::vector<engine::Ref<engine::Outline>> outlines;
    std::vector<engine::Ref<engine::Shadow>> shadows;
    std::vector<engine::Ref<engine::UiParticleSystem>> uiParticles;
    std::vector<engine::Ref<engine::TweenAnimationComponent>> tweenAnimations;
    bool isSubItem = false;
    bool debugMode = false;
    bool optimizeUIComponents = true;
    bool optimizeMasks = true;
    bool optimizeUIEffects = true;
    bool optimizeParticles = true;
    bool optimizeTweenAnimations = true;
    std::vector<engine::Ref<ManuallyOptimizedLayoutItem>> subItems;
    // The band the group filed the item under.
    int spatialGridKey = 0;

    bool IsVisible() const { return _isVisible; }
    bool IsSubItem() const { return isSubItem; }
    bool OptimizeUIComponents() const { return optimizeUIComponents; }
    bool OptimizeMasks() const { return optimizeMasks; }
    bool OptimizeUIEffects() const { return optimizeUIEffects; }
    bool OptimizeParticles() const { return optimizeParticles; }
    bool OptimizeTweenAnimations() const { return optimizeTweenAnimations; }
    const std::vector<engine::Ref<ManuallyOptimizedLayoutItem>>& SubItems() const { return subItems; }
    // The item's own rectangle (looked up on first use), or null.
    engine::RectTransform* RectTransform();

    // Switches the item and its sub-items on; nothing when already visible.
    void OnEnteredViewport();
    // Switches the item and its sub-items off (particles stopped and cleared, every tween
    // animation paused); nothing when already hidden.
    void OnExitedViewport();
    // Everything listed back on, whatever the switches; sub-items are left alone.
    void ForceRestoreToVisible();
    // subItems := every item with isSubItem on this object and below, inactive ones included.
    void AutoPopulateSubItems();
    // Fills the nine lists from this object and everything below it (inactive included) and logs the counts.
    void AutoPopulateComponents();
    // Sets the five switches and nothing else.
    void SetOptimizationEnabled(bool uiComponents, bool masksEnabled, bool uiEffects, bool particles, bool tweenAnimationsEnabled);

protected:
    // Caches the rectangle; switches off the unmanaged masks and effects.
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    void SetDrawing(bool enabled);
    void SetMasks(bool enabled);
    void SetEffects(bool enabled);

    bool _isVisible = true;
    engine::Ref<engine::RectTransform> _rectTransform;
};

} // namespace game
