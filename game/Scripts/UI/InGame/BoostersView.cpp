/*
 * Fills a row with booster items, sells each through a rewarded ad and hides the idle ones when
 * time runs out. Construct picks the clock: a round updater that calls OnRoundTick, or none, in
 * which case Initialize starts a routine. Both clocks end in HideBoosters, which takes effect
 * once. A click goes to the ad, and its reward callback requests the booster and activates the
 * item.
 */
#include "game/Scripts/UI/InGame/BoostersView.h"

#include "game/Scripts/Core/Gameplay/Boosters/SnakeBoosterConfig.h"
#include "game/Scripts/UI/InGame/BoosterItem.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

void BoostersView::Construct(engine::Optional<BoostersCollection> collection, engine::Optional<IUpdater, UpdaterType::OnlyRound> roundUpdater) {
    _collection = collection.Get();
    _roundUpdater = roundUpdater.Get();
    // The interface pointer cannot tell whether its object still exists, so a component updater is
    // also held through a Ref for OnDestroy to check.
    auto* updaterComponent = dynamic_cast<engine::Component*>(_roundUpdater);
    _roundUpdaterObject = engine::Ref<engine::Component>(updaterComponent);
    _roundUpdaterIsComponent = updaterComponent != nullptr;
    // A token of zero means not subscribed; the test keeps a repeated call from adding a second
    // tick handler.
    if (_roundUpdater && !_roundToken) {
        engine::Ref<BoostersView> self(this);
        _roundToken = _roundUpdater->OnUpdate().Add([self] {
            if (BoostersView* view = self.Get()) view->OnRoundTick();
        });
    }
}

void BoostersView::OnDestroy() {
    // The updater belongs to the same scene and may be gone already.
    const bool updaterAlive = !_roundUpdaterIsComponent || _roundUpdaterObject.IsAlive();
    if (_roundUpdater && _roundToken && updaterAlive) _roundUpdater->OnUpdate().Remove(_roundToken);
    _roundToken = 0;
}

void BoostersView::OnRoundTick() {
    // Time before Initialize is not counted, and counting ends once the row was hidden.
    if (!_counting || _wasHidden) return;
    _roundSeconds += engine::Time::deltaTime();
    if (_roundSeconds >= autoHideTime) HideBoosters();
}

void BoostersView::Initialize() {
    for (const engine::Ref<BoosterItem>& item : _boosters) {
        if (BoosterItem* alive = item.Get()) engine::GameObject::Destroy(alive->gameObject());
    }
    _boosters.clear();
    if (_collection) {
        engine::Ref<BoostersView> self(this);
        for (SnakeBoosterConfig* config : _collection->boosters) {
            engine::GameObject* made = engine::Prefab::Instantiate(boosterItemTemplate, boosterItemsContainer.Get());
            BoosterItem* item = made ? made->GetComponent<BoosterItem>() : nullptr;
            if (!item) {
                engine::Log::Error("[BoostersView] The template '{0}' makes no booster item", boosterItemTemplate);
                // An object without a BoosterItem is destroyed so it does not stay in the
                // container; the loop goes on with the next config.
                if (made) engine::GameObject::Destroy(made);
                continue;
            }
            item->Initialize(config);
            item->OnClick.Subscribe([self](BoosterItem* clicked) {
                if (BoostersView* view = self.Get()) view->OnItemClicked(clicked);
            });
            _boosters.emplace_back(item);
        }
    }
    // A routine left from an earlier call would hide the rebuilt row too early.
    StopRoutine(_autoHide);
    _roundSeconds = 0.0f;
    _counting = true;
    if (!_roundUpdater) _autoHide = StartRoutine(AutoHideRoutine());
}

engine::Routine BoostersView::AutoHideRoutine() {
    co_await engine::WaitForSeconds{autoHideTime};
    HideBoosters();
}

void BoostersView::HideBoosters(const std::vector<BoosterItem*>& avoid) {
    if (_wasHidden) return;
    // Set even if no item ends up hidden. Items spared now, active or in the avoid list, are not
    // hidden by a later call.
    _wasHidden = true;
    for (const engine::Ref<BoosterItem>& ref : _boosters) {
        BoosterItem* item = ref.Get();
        if (!item || item->IsActive() || std::find(avoid.begin(), avoid.end(), item) != avoid.end()) continue;
        item->Hide();
    }
}

void BoostersView::OnItemClicked(BoosterItem* item) {
    const SnakeBoosterConfig* config = item ? item->BoosterConfig() : nullptr;
    AdManager* ads = WexoToolKit::Instance().adManager();
    if (!config || !ads) return;
    engine::Ref<BoostersView> self(this);
    // The ad can outlast the view or the item, so the callback holds both as Refs and checks them
    // when the reward arrives.
    engine::Ref<BoosterItem> clicked(item);
    ads->ShowRewardedAd(
        config->adPlacementId,
        [self, clicked] {
            if (BoostersView* view = self.Get()) view->OnBoosterGranted(clicked.Get());
        },
        [] {});
}

void BoostersView::OnBoosterGranted(BoosterItem* item) {
    if (!item || !item->BoosterConfig()) return;
    // Without a request event the item still activates and counts down.
    if (boosterRequestEvent) boosterRequestEvent->Request(item->BoosterConfig()->boosterType);
    item->Activate();
}

} // namespace game
