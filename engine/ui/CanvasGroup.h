#pragma once

#include "engine/tween/TweenTargets.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Transform;

// Opacity and interaction for a whole subtree: children draw with the product of the groups'
// alphas above them, are interactable only while every group above is, and catch the pointer only
// while every group above blocks raycasts. A group that ignores parent groups starts the chain anew.
class CanvasGroup : public UIBehaviour, public ITweenAlpha {
public:
    float alpha() const override { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float value) override;
    bool interactable() const { return _interactable; }
    // The selectables beneath take the tint of their new state at once.
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    // The product of the enabled groups' alphas from `node` up (1 without groups).
    static float AlphaInHierarchy(const Transform* node);
    // False when an enabled group from `node` up is not interactable.
    static bool InteractableInHierarchy(const Transform* node);
    // False when an enabled group from `node` up does not block raycasts.
    static bool BlocksRaycastsInHierarchy(const Transform* node);

    Object* TweenLifetime() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Touch() const;
    // Each enabled selectable beneath tints itself for whether it is interactable now.
    void RetintSelectables() const;

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine
