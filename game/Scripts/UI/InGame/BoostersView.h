#pragma once

#include "game/Components/Updater/IUpdater.h"
#include "game/Components/Updater/UpdaterType.h"
#include "game/Scripts/Core/Gameplay/Boosters/SnakeBoosterConfig.h"

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class BoosterItem;

// The in-game row of booster buttons, one per booster of the collection, each offering its booster
// for a rewarded ad. Buttons not used within autoHideTime seconds of the round are hidden, so
// boosters can be taken only early in a level, each once. The time counts on the round's updater
// when the scene has one (loading, the start delay, pauses and ads do not count), else in game
// time from Initialize.
class BoostersView : public engine::Component {
public:
    ENGINE_INJECT_CONSTRUCT(engine::Component)

    // The prefab of one item (its root carries a BoosterItem).
    std::string boosterItemTemplate;
    engine::Ref<engine::RectTransform> boosterItemsContainer;
    BoosterRequestEvent* boosterRequestEvent = nullptr;
    float autoHideTime = 10.0f;

    // Rebuilds the items in collection order and starts the auto-hide countdown.
    void Initialize();
    // The first call only: hides every item that is not active and not in `avoid`.
    void HideBoosters(const std::vector<BoosterItem*>& avoid = {});

    const std::vector<engine::Ref<BoosterItem>>& Boosters() const { return _boosters; }
    bool WasHidden() const { return _wasHidden; }

protected:
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    void Construct(engine::Optional<BoostersCollection> collection, engine::Optional<IUpdater, UpdaterType::OnlyRound> roundUpdater);
    void OnRoundTick();
    void OnItemClicked(BoosterItem* item);
    void OnBoosterGranted(BoosterItem* item);
    engine::Routine AutoHideRoutine();

    BoostersCollection* _collection = nullptr;
    std::vector<engine::Ref<BoosterItem>> _boosters;
    bool _wasHidden = false;
    engine::RoutineHandle _autoHide;
    IUpdater* _roundUpdater = nullptr;
    engine::Ref<engine::Component> _roundUpdaterObject;
    bool _roundUpdaterIsComponent = false;
    std::uint64_t _roundToken = 0;
    float _roundSeconds = 0.0f;
    bool _counting = false;
};

} // namespace game
