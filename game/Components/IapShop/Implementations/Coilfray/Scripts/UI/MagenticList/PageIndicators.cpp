/*
 * Keeps a row of dots in step with the list it follows. Start subscribes to the list's snap
 * signal, and from then on a completed snap arrives in OnSnapToElement, which moves the selection
 * from the remembered index to the new one. The remembered index starts at -1, which matches no
 * dot.
 */
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/MagenticList/PageIndicators.h"

#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/MagenticList/MagneticScrollView.h"
#include "game/Modules/UIModule/Scripts/Components/PageIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"

namespace game {

void PageIndicators::Start() {
    if (MagneticScrollView* list = magneticScrollView.Get()) {
        _snapToken = list->OnSnapToElement.Subscribe([this](int index) { OnSnapToElement(index); });
    }
    // Passes the repeat check because the remembered index is still -1. Dots spawned before this
    // point get dot 0 selected; without dots, just the index is recorded.
    OnSnapToElement(0);
}

void PageIndicators::OnDestroy() {
    if (MagneticScrollView* list = magneticScrollView.Get(); list && _snapToken) list->OnSnapToElement.Unsubscribe(_snapToken);
    _snapToken = 0;
}

void PageIndicators::SpawnPageIndicators(int count) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject* dot = engine::Prefab::Instantiate(pageIndicatorTemplate, pageIndicatorContainer.Get());
        auto* indicator = dot ? dot->GetComponent<PageIndicator>() : nullptr;
        if (!indicator) {
            engine::Log::Error("[PageIndicators] Template \"{}\" gives no PageIndicator", pageIndicatorTemplate);
            if (dot) engine::GameObject::Destroy(dot);
            // Gives up at the first failure; dots added earlier in this call stay.
            return;
        }
        _pageIndicators.emplace_back(indicator);
    }
}

PageIndicator* PageIndicators::At(int index) const {
    if (index < 0 || index >= static_cast<int>(_pageIndicators.size())) return nullptr;
    return _pageIndicators[static_cast<std::size_t>(index)].Get();
}

void PageIndicators::OnSnapToElement(int index) {
    if (index == _previousIndex) return;
    if (PageIndicator* previous = At(_previousIndex)) previous->Deselect();
    // Recorded even when no dot has this index. Going from 0 to 2 with two dots deselects dot 0,
    // selects nothing and leaves 2 as the previous index.
    _previousIndex = index;
    if (PageIndicator* current = At(index)) current->Select();
}

} // namespace game
