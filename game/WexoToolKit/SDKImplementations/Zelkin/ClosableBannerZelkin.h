#pragma once

#include "game/WexoToolKit/UIElements/Subscriptions/ClosableBanner.h"

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"

namespace game {

// The closable banner overlay of the partner edition: it stays hidden, whatever the banner does,
// until the first-level rate-us prompt has been shown; it checks once a second (game time) and
// then shows itself as the banner overlay does, and from then on follows the banner.
class ClosableBannerZelkin : public ClosableBanner {
public:
    void OnBannerShown(EventPayload* payload) override;
    void OnBannerHidden(EventPayload* payload) override;

    // True while the wait for the first-level prompt runs.
    bool IsWaiting() const { return _waiting; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static bool IsFirstLevelShowed();
    engine::Routine WaitForFirstLevel();

    engine::RoutineHandle _waitForFirstLevelRoutine;
    bool _waiting = false;
};

} // namespace game
