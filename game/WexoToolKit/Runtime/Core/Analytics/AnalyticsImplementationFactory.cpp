/*
 * Turns the tracker names in the analytics settings into lists of live tracker objects, one list
 * per event family. CreateTrackersList picks the current platform's names and runs each family
 * through CreateTrackersFromSettings, which matches them against the shared registry. The lists
 * hold shared pointers to the registry's objects, so a tracker named in several families is one
 * object with one state.
 */
#include "game/WexoToolKit/Runtime/Core/Analytics/AnalyticsImplementationFactory.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/NoInternetTracker.h"
#include "game/WexoToolKit/Runtime/Data/AnalyticsSettings.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerDesignEventsTracker.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerMarketingOptimizationPurchaseTracker.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerPurchaseStartTracker.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerPurchaseSuccessTracker.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerSubscriptionShowTracker.h"

namespace game {

// The registry is built on the first call and lives until the program ends. It is returned by
// mutable reference, so a change made by a caller affects later lists but not holders already
// filled.
std::vector<AnalyticsImplementationFactory::RegisteredTracker>& AnalyticsImplementationFactory::TrackersImplementations() {
    static std::vector<RegisteredTracker> registered = {
        {"game::AppsFlyerDesignEventsTracker", std::make_shared<AppsFlyerDesignEventsTracker>()},
        {"game::AppsFlyerMarketingOptimizationPurchaseTracker", std::make_shared<AppsFlyerMarketingOptimizationPurchaseTracker>()},
        {"game::AppsFlyerPurchaseSuccessTracker", std::make_shared<AppsFlyerPurchaseSuccessTracker>()},
        {"game::AppsFlyerPurchaseStartTracker", std::make_shared<AppsFlyerPurchaseStartTracker>()},
        {"game::AppsFlyerSubscriptionShowTracker", std::make_shared<AppsFlyerSubscriptionShowTracker>()},
    };
    return registered;
}

AnalyticsTrackersHolder::TrackerList AnalyticsImplementationFactory::CreateTrackersFromSettings(const std::vector<TrackersEnum>& configured,
                                                                                               const std::vector<RegisteredTracker>& registered) {
    AnalyticsTrackersHolder::TrackerList list;
    for (TrackersEnum member : configured) {
        const std::string name = EnumName(member);
        for (const RegisteredTracker& candidate : registered) {
            // The match is a substring search, so the settings need not give the namespace:
            // "PurchaseStartTracker" is found in "game::AppsFlyerPurchaseStartTracker". The search
            // goes on after a hit, so a short name such as "Purchase" would add three trackers,
            // and a name configured twice adds its tracker twice. A new type name that contains an
            // existing configured name would be picked up by it too.
            if (candidate.typeName.find(name) != std::string::npos) list.push_back(candidate.tracker);
        }
    }
    // A family with no names, or with names that match nothing, still gets one tracker. Each such
    // list has its own dummy.
    if (list.empty()) list.push_back(std::make_shared<DummyEventTracker>());
    return list;
}

AnalyticsTrackersHolder AnalyticsImplementationFactory::CreateTrackersList(const AnalyticsSettings& settings) {
    AnalyticsTrackersHolder holder;
    const TrackersEnumHolder* names = settings.GetTrackersFromCurrentPlatform();
    // This early return skips the dummy fallback, so code that walks the holder must accept empty
    // lists.
    if (!names) return holder;
    const std::vector<RegisteredTracker>& registered = TrackersImplementations();
    // Capturing by reference holds because the registry is a static object that outlives the
    // lambda.
    auto fill = [&registered](const std::vector<TrackersEnum>& configured) { return CreateTrackersFromSettings(configured, registered); };
    // Families are paired by hand, and the holder and settings names can differ, as here. A family
    // added to the holder stays empty until it gets a line of its own.
    holder.AbGroupVersionTrackers = fill(names->SendAbGroupVersionTrackers);
    holder.LevelStartTrackers = fill(names->LevelStartTrackers);
    holder.LevelCompleteTrackers = fill(names->LevelCompleteTrackers);
    holder.LevelFailTrackers = fill(names->LevelFailTrackers);
    holder.DesignEventsTrackers = fill(names->DesignEventsTrackers);
    holder.HardCurrencyTrackers = fill(names->HardCurrencyTrackers);
    holder.SoftCurrencyTrackers = fill(names->SoftCurrencyTrackers);
    holder.CurrentBalanceTrackers = fill(names->CurrentBalanceTrackers);
    holder.RewardButtonAppearTrackers = fill(names->RewardButtonAppearTrackers);
    holder.TutorialStepTrackers = fill(names->TutorialStepTrackers);
    holder.TutorialCompleteTrackers = fill(names->TutorialCompleteTrackers);
    holder.StageCompleteTrackers = fill(names->StageCompleteTrackers);
    holder.StageFailTrackers = fill(names->StageFailTrackers);
    holder.StageStartTrackers = fill(names->StageStartTrackers);
    holder.ExtraLevelCompleteTrackers = fill(names->ExtraLevelCompleteTrackers);
    holder.ExtraLevelFailTrackers = fill(names->ExtraLevelFailTrackers);
    holder.ExtraLevelStartTrackers = fill(names->ExtraLevelStartTrackers);
    holder.PurchaseFailTrackers = fill(names->PurchaseFailTrackers);
    holder.PurchaseSuccessTrackers = fill(names->PurchaseSuccessTrackers);
    holder.PurchaseRestoredTrackers = fill(names->PurchaseRestoredTrackers);
    holder.LevelUpTrackers = fill(names->LevelUpTrackers);
    holder.PurchaseStartTrackers = fill(names->PurchaseStartTrackers);
    holder.SubscriptionShowTrackers = fill(names->SubscriptionShowTrackers);
    holder.UserInfoTrackers = fill(names->UserInfoTrackers);
    return holder;
}

} // namespace game
