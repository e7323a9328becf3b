/*
 * Supplies the trackers used while no real ones are installed: events sent to them end as a debug
 * log line with the event name. The holder function puts one such tracker in each list it names.
 */
#include "game/WexoToolKit/Runtime/Core/Analytics/NoInternetTracker.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEvent.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

void NoInternetTracker::TrackEvent(DesignEvent& designEvent) {
    WexoGamesLoger::DebugLog("Trying to track event with no internet connection, event name: " + designEvent.EventName());
}

AnalyticsTrackersHolder NoInternetTrackersHolder() {
    AnalyticsTrackersHolder holder;
    // Walks pointers to the members, so push_back fills the lists of `holder` itself; a range of
    // the lists by value would fill copies. A list not named here stays empty, and delivery to it
    // does nothing.
    for (auto* list : {&holder.LevelStartTrackers, &holder.LevelCompleteTrackers, &holder.LevelFailTrackers, &holder.DesignEventsTrackers,
                       &holder.HardCurrencyTrackers, &holder.SoftCurrencyTrackers, &holder.RewardButtonAppearTrackers,
                       &holder.TutorialStepTrackers, &holder.TutorialCompleteTrackers, &holder.StageCompleteTrackers,
                       &holder.StageFailTrackers, &holder.StageStartTrackers, &holder.ExtraLevelCompleteTrackers,
                       &holder.ExtraLevelFailTrackers, &holder.ExtraLevelStartTrackers, &holder.PurchaseFailTrackers,
                       &holder.PurchaseSuccessTrackers}) {
        list->push_back(std::make_shared<NoInternetTracker>());
    }
    return holder;
}

} // namespace game
