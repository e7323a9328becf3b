/*
 * Fills a scroller with evolution cards and keeps one title line in step with the card nearest the
 * centre. InjectDependencies stores the container that SpawnItems needs to create prefabs, so it
 * has to run before spawning. It also subscribes HandleClosestItemChanged, which then rewrites the
 * title line and hides the name on the chosen card.
 */
#include "game/Scripts/UI/Evolutions/ScrollItemSelector.h"

#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"
#include "game/Scripts/UI/Evolutions/EvolutionScrollItem.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void ScrollItemSelector::InjectDependencies(engine::DiContainer& container) {
    UIScroller::InjectDependencies(container);
    _container = &container;
    // A non-zero token means the handler is already subscribed, so a repeated injection does not
    // add a second one.
    if (_closestToken != 0) return;
    engine::Ref<ScrollItemSelector> self(this);
    _closestToken = OnClosestItemChanged.Subscribe([self](BaseScrollItem* item) {
        if (ScrollItemSelector* selector = self.Get()) selector->HandleClosestItemChanged(item);
    });
}

void ScrollItemSelector::OnDestroy() {
    OnClosestItemChanged.Unsubscribe(_closestToken);
    _closestToken = 0;
    UIScroller::OnDestroy();
}

void ScrollItemSelector::SpawnItems() {
    const float spacing = ItemSpacing();
    for (std::size_t i = 0; i < _evolutionConfigs.size(); ++i) {
        engine::GameObject* object = _container ? _container->InstantiatePrefab(_evolutionScrollItemTemplate, ItemContainer()) : nullptr;
        auto* item = object ? object->GetComponentInChildren<EvolutionScrollItem>(true) : nullptr;
        if (!item) {
            engine::Log::Error("[ScrollItemSelector] No item template '{0}'", _evolutionScrollItemTemplate);
            if (object) engine::GameObject::Destroy(object);
            continue;
        }
        // Positions are shifted by one spacing so that the second card sits at 0: with a spacing
        // of 300, the cards get -300, 0, 300. This matches the index 1 set after the loop.
        item->Initialize(_evolutionConfigs[i], spacing * static_cast<float>(i) - spacing);
        AddScrollItem(item);
    }
    SetCurrentItemIndex(1);
}

void ScrollItemSelector::ClearItems() {
    UIScroller::ClearItems();
    SetCurrentItemIndex(0);
}

void ScrollItemSelector::HandleClosestItemChanged(BaseScrollItem* item) {
    auto* evolution = dynamic_cast<EvolutionScrollItem*>(item);
    if (!evolution || !evolution->EvolutionConfig()) return;
    engine::Text* title = _selectedItemTitle.Get();
    if (!title) return;
    // Without a title line the method has already returned, so the cards keep their own names.
    title->SetText(evolution->EvolutionConfig()->title);
    // The line names the card at the centre: that card does not repeat its name above it.
    for (const engine::Ref<BaseScrollItem>& entry : ScrollItems()) {
        auto* card = dynamic_cast<EvolutionScrollItem*>(entry.Get());
        engine::Text* own = card ? card->titleText.Get() : nullptr;
        if (own) own->gameObject()->SetActive(card != evolution);
    }
}

} // namespace game
