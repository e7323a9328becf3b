/*
 * Answers what the groups above a node add up to, and passes a group's changes on to what lies
 * beneath it. The three InHierarchy queries share one upward walk and differ in how they fold the
 * values they meet. Alpha, raycast and parent-ignoring changes mark the rectangle as changed,
 * while a change of interactability has the selectables beneath set their colours again.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace engine {

namespace {

// Calls visit(group) for each enabled group from `node` up, until it answers false or a group
// ignores its parents.
template <typename Visit>
void ForEachGroup(const Transform* node, Visit visit) {
    for (; node; node = node->parent()) {
        for (const auto& component : node->gameObject()->components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->enabled()) continue;
            if (!visit(*group)) return;
            // Checked after the visit, so a group that ignores its parents still counts itself.
            // Alphas 0.5 on the node, 0.8 on such a group above and 0.1 higher up give 0.4.
            if (group->ignoreParentGroups()) return;
        }
    }
}

} // namespace

Object* CanvasGroup::TweenLifetime() const { return const_cast<CanvasGroup*>(this); }

void CanvasGroup::Touch() const {
    if (RectTransform* rect = rectTransform()) rect->MarkChanged();
}

void CanvasGroup::SetAlpha(float value) {
    value = Mathf::Clamp01(value);
    // Compared after clamping, so setting 1.5 on a group already at 1 marks nothing as changed.
    if (value == _alpha) return;
    _alpha = value;
    Touch();
}

void CanvasGroup::SetInteractable(bool value) {
    if (value == _interactable) return;
    _interactable = value;
    RetintSelectables();
}

void CanvasGroup::RetintSelectables() const {
    const Transform* root = transform();
    if (!root) return;
    // Walks a copy of the list, which belongs to the selectables.
    const std::vector<Selectable*> selectables = Selectable::AllSelectables();
    for (Selectable* selectable : selectables) {
        // Setting the colours again makes it re-evaluate its state and tint.
        if (selectable->transform()->IsChildOf(root)) selectable->SetColors(selectable->colors());
    }
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (value == _blocksRaycasts) return;
    _blocksRaycasts = value;
    Touch();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    _ignoreParentGroups = value;
    Touch();
}

void CanvasGroup::OnEnable() {
    UIBehaviour::OnEnable();
    Touch();
    if (!_interactable) RetintSelectables();
}

void CanvasGroup::OnDisable() {
    UIBehaviour::OnDisable();
    Touch();
    if (!_interactable) RetintSelectables();
}

float CanvasGroup::AlphaInHierarchy(const Transform* node) {
    float alpha = 1.0f;
    ForEachGroup(node, [&alpha](const CanvasGroup& group) {
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableInHierarchy(const Transform* node) {
    bool interactable = true;
    ForEachGroup(node, [&interactable](const CanvasGroup& group) {
        // Overwriting is enough: the first false ends the walk and stands as the answer, and if
        // none is met the last value is true.
        interactable = group.interactable();
        return interactable;
    });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsInHierarchy(const Transform* node) {
    bool blocks = true;
    ForEachGroup(node, [&blocks](const CanvasGroup& group) {
        blocks = group.blocksRaycasts();
        return blocks;
    });
    return blocks;
}

} // namespace engine
