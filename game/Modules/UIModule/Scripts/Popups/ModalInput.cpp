/*
 * Keeps the event system's selection inside the topmost open layer and returns it once that layer
 * goes down. Enabled layers register in one shared list, and in each late update a layer checks
 * whether it is the top one. On becoming top it remembers the current and first selected objects,
 * then pulls the selection onto one of its own controls. A layer merely covered by another keeps
 * what it remembered until it goes down or is disabled.
 */
#include "game/Modules/UIModule/Scripts/Popups/ModalInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {

std::vector<engine::Ref<ModalInput>>& Layers() {
    static std::vector<engine::Ref<ModalInput>> layers;
    return layers;
}

bool IsUnder(const engine::GameObject* object, const engine::GameObject* root) {
    // A null object counts as outside, so having nothing selected is treated like a selection
    // elsewhere.
    return object && root && (object == root || object->transform()->IsChildOf(root->transform()));
}

int RootSortingOrder(const engine::GameObject* object) {
    const engine::Canvas* canvas = object->GetComponentInParent<engine::Canvas>();
    const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    return root ? root->sortingOrder() : 0;
}

} // namespace

ModalInput* ModalInput::Top() {
    ModalInput* top = nullptr;
    for (const auto& ref : Layers()) {
        ModalInput* layer = ref.Get();
        // On equal orders the layer enabled later wins: with orders 5, 7 and 7 in the list, the
        // third is chosen.
        if (layer && layer->IsUp() && (!top || layer->SortingOrder() >= top->SortingOrder())) top = layer;
    }
    return top;
}

bool ModalInput::IsUp() const {
    if (!enabled() || !gameObject()->activeInHierarchy() || gameObject()->IsDestroying()) return false;
    // A layer without an `isUp` callback counts as up whenever it is enabled and active.
    return !isUp || isUp();
}

int ModalInput::SortingOrder() const { return RootSortingOrder(gameObject()); }

void ModalInput::OnEnable() { Layers().emplace_back(this); }

void ModalInput::OnDisable() {
    // A disabled layer must hand the selection back here rather than count on another late update.
    GiveSelectionBack();
    auto& layers = Layers();
    // Entries of destroyed layers are swept out along with this one.
    layers.erase(std::remove_if(layers.begin(), layers.end(), [this](const engine::Ref<ModalInput>& ref) { return !ref.IsAlive() || ref.Get() == this; }),
                 layers.end());
}

void ModalInput::LateUpdate() {
    const bool top = Top() == this;
    // Recorded once per hold, before TakeSelection changes either value.
    if (top && !_holding) {
        if (engine::EventSystem* events = engine::EventSystem::current()) {
            _selectedBefore = engine::Ref<engine::GameObject>(events->currentSelectedGameObject());
            _firstSelectedBefore = engine::Ref<engine::GameObject>(events->firstSelectedGameObject());
        }
        _holding = true;
    }
    if (top) TakeSelection();
    else if (!IsUp()) GiveSelectionBack();
}

void ModalInput::GiveSelectionBack() {
    if (!_holding) return;
    _holding = false;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events || events->alreadySelecting()) return;
    engine::GameObject* selected = events->currentSelectedGameObject();
    // Someone chose a new control meanwhile: theirs stands.
    if (selected && !IsUnder(selected, gameObject())) return;
    engine::GameObject* before = _selectedBefore.Get();
    events->SetFirstSelectedGameObject(_firstSelectedBefore.Get());
    // A control that was destroyed or hidden meanwhile is not reselected; the selection is cleared
    // instead.
    events->SetSelectedGameObject(before && before->activeInHierarchy() ? before : nullptr);
}

void ModalInput::TakeSelection() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events || events->alreadySelecting()) return;
    // Checked before the early return below, so an outside first choice is stored and cleared even
    // when the selection already lies in the layer.
    if (engine::GameObject* first = events->firstSelectedGameObject(); first && !IsUnder(first, gameObject())) {
        _firstSelectedBefore = engine::Ref<engine::GameObject>(first);
        events->SetFirstSelectedGameObject(nullptr);
    }
    engine::GameObject* selected = events->currentSelectedGameObject();
    if (IsUnder(selected, gameObject())) return;
    // A dialog drawn over the layer (the store's) keeps the selection it took.
    if (selected && RootSortingOrder(selected) > SortingOrder()) return;
    // A screen below chose its control meanwhile: that one comes back when the layer goes.
    if (selected) _selectedBefore = engine::Ref<engine::GameObject>(selected);
    engine::Selectable* first = nullptr;
    // The preferred control counts only inside this layer and while interactable; otherwise the
    // first interactable child is taken.
    if (engine::GameObject* main = preferred.Get(); main && IsUnder(main, gameObject())) {
        if (auto* selectable = main->GetComponent<engine::Selectable>(); selectable && selectable->IsInteractable()) first = selectable;
    }
    if (!first) {
        for (engine::Selectable* candidate : gameObject()->GetComponentsInChildren<engine::Selectable>()) {
            if (candidate->IsInteractable()) {
                first = candidate;
                break;
            }
        }
    }
    if (first) {
        events->SetSelectedGameObject(first->gameObject());
        // Now inside the layer, so the next pass does not mistake it for an outside choice to
        // remember.
        events->SetFirstSelectedGameObject(first->gameObject());
    } else if (selected) {
        // With no usable control in the layer, the one below still loses the selection.
        events->SetSelectedGameObject(nullptr);
    }
}

} // namespace game
