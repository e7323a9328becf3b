/*
 * Switches an item's listed components as it enters and leaves the view. The visible flag starts
 * true and makes repeated calls harmless; each kind is touched only if its optimize switch is on,
 * and the call is passed on to the sub-items, which obey their own switches. The group fills
 * subItems before it first hides an item, since hiding and showing reach sub-items through that
 * list. The component lists are filled separately, by hand or by AutoPopulateComponents.
 */
#include "game/Components/UI/OptimizedLayoutGroup/Manual/ManuallyOptimizedLayoutItem.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/UiParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimationComponent.h"

namespace game {

namespace {

// Empty references are skipped, so a list may have gaps.
template <typename T>
void SetAll(const std::vector<engine::Ref<T>>& components, bool enabled) {
    for (const engine::Ref<T>& component : components) {
        if (component) component->SetEnabled(enabled);
    }
}

// Clearing first keeps a repeated run from listing a component twice. Inactive objects are
// searched too, so that parts activated later are already listed.
template <typename T>
void CollectAll(const engine::GameObject& root, std::vector<engine::Ref<T>>& out) {
    out.clear();
    for (T* found : root.GetComponentsInChildren<T>(true)) out.emplace_back(found);
}

} // namespace

void ManuallyOptimizedLayoutItem::Awake() {
    RectTransform();
    // With its switch off, a kind is skipped by OnEnteredViewport as well, so nothing there turns
    // it back on.
    if (!optimizeUIEffects) SetEffects(false);
    if (!optimizeMasks) SetMasks(false);
}

// Gives null when the object's transform is not a RectTransform; the group then leaves the item
// out of its bands and its tests. A failed lookup is not remembered, so the next call tries again.
engine::RectTransform* ManuallyOptimizedLayoutItem::RectTransform() {
    if (!_rectTransform) _rectTransform = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    return _rectTransform.Get();
}

void ManuallyOptimizedLayoutItem::SetDrawing(bool enabled) {
    SetAll(images, enabled);
    SetAll(richTextComponents, enabled);
    SetAll(textComponents, enabled);
    SetAll(rawImages, enabled);
}

void ManuallyOptimizedLayoutItem::SetMasks(bool enabled) { SetAll(masks, enabled); }

void ManuallyOptimizedLayoutItem::SetEffects(bool enabled) {
    SetAll(outlines, enabled);
    SetAll(shadows, enabled);
}

void ManuallyOptimizedLayoutItem::OnEnteredViewport() {
    if (_isVisible) return;
    // Set before the sub-items are called: a sub-item that lists itself, as AutoPopulateSubItems
    // makes it do when run on one, then returns at once instead of recursing forever.
    _isVisible = true;
    if (debugMode) engine::Log::Info("ManuallyOptimizedLayoutItem: {} entered viewport", gameObject()->name());
    if (optimizeUIComponents) SetDrawing(true);
    for (const auto& sub : subItems) {
        if (sub) sub->OnEnteredViewport();
    }
    if (optimizeMasks) SetMasks(true);
    if (optimizeUIEffects) SetEffects(true);
    if (optimizeParticles) {
        for (const auto& particles : uiParticles) {
            // Systems already playing are left alone; those stopped by OnExitedViewport start
            // again here.
            if (particles && (particles->isStopped() || particles->isPaused())) particles->Play();
        }
    }
    if (optimizeTweenAnimations) {
        for (const auto& animation : tweenAnimations) {
            // Animations whose settings are not active stay paused, although leaving the view
            // pauses them all.
            if (animation && animation->settings().isActive) animation->Play();
        }
    }
}

void ManuallyOptimizedLayoutItem::OnExitedViewport() {
    if (!_isVisible) return;
    _isVisible = false;
    if (debugMode) engine::Log::Info("ManuallyOptimizedLayoutItem: {} exited viewport", gameObject()->name());
    if (optimizeUIComponents) SetDrawing(false);
    for (const auto& sub : subItems) {
        if (sub) sub->OnExitedViewport();
    }
    if (optimizeMasks) SetMasks(false);
    if (optimizeUIEffects) SetEffects(false);
    int stopped = 0;
    int paused = 0;
    if (optimizeParticles) {
        for (const auto& particles : uiParticles) {
            if (!particles) continue;
            // Clearing as well as stopping means that no old particles are left to show when the
            // item returns. It also leaves the system stopped, which is what OnEnteredViewport
            // looks for.
            particles->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
            ++stopped;
        }
    }
    if (optimizeTweenAnimations) {
        for (const auto& animation : tweenAnimations) {
            if (!animation) continue;
            animation->Pause();
            ++paused;
        }
    }
    if (debugMode && stopped > 0) {
        engine::Log::Info("ManuallyOptimizedLayoutItem: {} stopped {} particle systems and paused {} tween animations", gameObject()->name(),
                          stopped, paused);
    }
}

// Has no early return, so it also repairs an item that counts as visible but has parts switched
// off, such as masks disabled in Awake. Setting the flag lets the next OnExitedViewport act again.
void ManuallyOptimizedLayoutItem::ForceRestoreToVisible() {
    _isVisible = true;
    SetDrawing(true);
    SetMasks(true);
    SetEffects(true);
    for (const auto& particles : uiParticles) {
        if (particles && particles->isStopped()) particles->Play();
    }
    for (const auto& animation : tweenAnimations) {
        if (animation && animation->settings().isActive) animation->Play();
    }
}

// Replaces whatever was listed by hand, and the group runs it at every rebuild. Sub-items at any
// depth are taken, so one lying below two nested items appears in both lists; the visible flag
// absorbs the second call.
void ManuallyOptimizedLayoutItem::AutoPopulateSubItems() {
    subItems.clear();
    for (ManuallyOptimizedLayoutItem* item : gameObject()->GetComponentsInChildren<ManuallyOptimizedLayoutItem>(true)) {
        if (item->isSubItem) subItems.emplace_back(item);
    }
}

// The search does not stop at sub-items, so their components land in this item's lists too and
// follow this item's switches as well as their own.
void ManuallyOptimizedLayoutItem::AutoPopulateComponents() {
    const engine::GameObject& root = *gameObject();
    CollectAll(root, images);
    richTextComponents.clear();
    textComponents.clear();
    // Each text goes into exactly one of the two lists, so none is switched or counted twice.
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true)) {
        (text->supportRichText() ? richTextComponents : textComponents).emplace_back(text);
    }
    CollectAll(root, rawImages);
    CollectAll(root, masks);
    CollectAll(root, outlines);
    shadows.clear();
    // A search for shadows also returns outlines; without the filter they would sit in both lists.
    for (engine::Shadow* shadow : root.GetComponentsInChildren<engine::Shadow>(true)) {
        if (!dynamic_cast<engine::Outline*>(shadow)) shadows.emplace_back(shadow); // outlines are listed on their own
    }
    CollectAll(root, uiParticles);
    CollectAll(root, tweenAnimations);
    engine::Log::Info("[ManuallyOptimizedLayoutItem] Auto-populated {}: {} images, {} rich texts, {} texts, {} raw images, {} masks, "
                      "{} outlines, {} shadows, {} UI particles, {} tween animations",
                      root.name(), images.size(), richTextComponents.size(), textComponents.size(), rawImages.size(), masks.size(),
                      outlines.size(), shadows.size(), uiParticles.size(), tweenAnimations.size());
}

// The switches are read at the next entry or exit, and nothing is restored here. If uiComponents
// is turned off while the item is hidden, its images and texts stay off when it returns, until
// ForceRestoreToVisible is called.
void ManuallyOptimizedLayoutItem::SetOptimizationEnabled(bool uiComponents, bool masksEnabled, bool uiEffects, bool particles,
                                                         bool tweenAnimationsEnabled) {
    optimizeUIComponents = uiComponents;
    optimizeMasks = masksEnabled;
    optimizeUIEffects = uiEffects;
    optimizeParticles = particles;
    optimizeTweenAnimations = tweenAnimationsEnabled;
}

} // namespace game
