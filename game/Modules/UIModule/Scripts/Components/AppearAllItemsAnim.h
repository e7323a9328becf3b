#pragma once

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class BaseScreen;

// Pops a screen's items in one after another: when the screen starts showing every item shrinks
// to scale 0; when it has finished showing, item i grows back to its recorded scale over
// _animItemDuration with _ease, the next one starting _durationToNextAnim seconds (scaled time)
// later. When the screen has finished hiding the routine stops; items not yet popped stay at 0
// until the next show, which zeroes every item again and starts from the first. Needs a
// BaseScreen on the same object. Negative durations count as 0.
class AppearAllItemsAnim : public engine::Component {
public:
    // Seconds until the last item has popped: n × item duration + n × gap − 1 for n items, and 0
    // when that comes out negative (so a caller that waits for it never waits a negative time).
    float GetAnimationTime() const;
    // True while items are still being popped.
    bool isAppearing() const;

protected:
    // Takes the screen, subscribes its show and hide events and records every item's scale.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct AppearAllItemsAnimTestAccess;

    void HideItems();
    void StartAppear();
    void StopAppear();
    engine::Routine Appear();

    std::vector<engine::Ref<engine::Transform>> _objects;
    float _animItemDuration = 0.14f;
    float _durationToNextAnim = 0.1f;
    engine::Ease _ease = engine::Ease::OutBack;

    engine::Ref<BaseScreen> _baseScreen;
    std::vector<engine::Vector3> _startSizes;
    engine::RoutineHandle _appear;
    engine::SubscriptionToken _showStartedToken = 0;
    engine::SubscriptionToken _showFinishedToken = 0;
    engine::SubscriptionToken _hideFinishedToken = 0;
};

} // namespace game
