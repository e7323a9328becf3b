#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/ITracker.h"

#include <memory>
#include <vector>

namespace game {

// One list of trackers per event family. A tracker may stand in several lists, or twice in one, and
// then hears the event each time.
struct AnalyticsTrackersHolder {
    using TrackerList = std::vector<std::shared_ptr<ITracker>>;

    TrackerList AbGroupVersionTrackers;
    TrackerList LevelStartTrackers;
    TrackerList LevelCompleteTrackers;
    TrackerList LevelFailTrackers;
    TrackerList DesignEventsTrackers;
    TrackerList HardCurrencyTrackers;
    TrackerList SoftCurrencyTrackers;
    TrackerList CurrentBalanceTrackers;
    TrackerList RewardButtonAppearTrackers;
    TrackerList TutorialStepTrackers;
    TrackerList TutorialCompleteTrackers;
    TrackerList StageCompleteTrackers;
    TrackerList StageFailTrackers;
    TrackerList StageStartTrackers;
    TrackerList ExtraLevelCompleteTrackers;
    TrackerList ExtraLevelFailTrackers;
    TrackerList ExtraLevelStartTrackers;
    TrackerList PurchaseFailTrackers;
    TrackerList PurchaseSuccessTrackers;
    TrackerList PurchaseRestoredTrackers;
    TrackerList LevelUpTrackers;
    TrackerList PurchaseStartTrackers;
    TrackerList SubscriptionShowTrackers;
    TrackerList UserInfoTrackers;
};

} // namespace game
