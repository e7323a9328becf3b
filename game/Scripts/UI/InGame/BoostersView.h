#pragma once

#include "game/Scripts/Core/Gameplay/Boosters/SnakeBoosterConfig.h"

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class BoosterItem;

// The in-game row of booster buttons, one per booster of the collection, each offering its booster
// for a rewarded ad. Buttons not used within autoHideTime seconds of game time are hidden, so
// boosters can be taken only early in a level, each once.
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

private:
    void Construct(engine::Optional<BoostersCollection> collection);
    void OnItemClicked(BoosterItem* item);
    void OnBoosterGranted(BoosterItem* item);
    engine::Routine AutoHideRoutine();

    BoostersCollection* _collection = nullptr;
    std::vector<engine::Ref<BoosterItem>> _boosters;
    bool _wasHidden = false;
    engine::RoutineHandle _autoHide;
};

} // namespace game
