/*
 * Adds a set of trackers to the analytics factory's shared list and removes them again. Each entry
 * pairs a class name with a tracker object, and the common name prefix is how Register detects an
 * earlier registration and how Unregister finds what to remove. Entries with other names are left
 * in place.
 */
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimTrackers.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/AnalyticsImplementationFactory.h"

#include <algorithm>
#include <memory>

namespace game {

namespace {

// Every name passed to Add below must begin with this, or Unregister would leave that entry
// behind.
constexpr const char* PREFIX = "game::OmniShim";

// The name is passed separately from the type, so the two must be kept in step by hand.
template <typename Tracker>
void Add(std::vector<AnalyticsImplementationFactory::RegisteredTracker>& registered, const char* name) {
    registered.push_back({name, std::make_shared<Tracker>()});
}

// Searching back from position 0 tests only the start of the name, so a match further in does not
// count.
bool IsOmniShim(const AnalyticsImplementationFactory::RegisteredTracker& tracker) { return tracker.typeName.rfind(PREFIX, 0) == 0; }

} // namespace

void OmniShimTrackers::Register() {
    // A reference, so the additions below go into the factory's own list.
    auto& registered = AnalyticsImplementationFactory::TrackersImplementations();
    // A single matching entry is enough to stop here, so a partly filled set is not completed.
    // After Unregister nothing matches, and the whole set is added again with new objects.
    if (std::any_of(registered.begin(), registered.end(), IsOmniShim)) return;
    Add<OmniShimDesignEventTracker>(registered, "game::OmniShimDesignEventTracker");
    Add<OmniShimExtraLevelCompleteTracker>(registered, "game::OmniShimExtraLevelCompleteTracker");
    Add<OmniShimExtraLevelFailTracker>(registered, "game::OmniShimExtraLevelFailTracker");
    Add<OmniShimExtraLevelStartTracker>(registered, "game::OmniShimExtraLevelStartTracker");
    Add<OmniShimHardCurrencyTracker>(registered, "game::OmniShimHardCurrencyTracker");
    Add<OmniShimLevelFailTracker>(registered, "game::OmniShimLevelFailTracker");
    Add<OmniShimLevelFinishTracker>(registered, "game::OmniShimLevelFinishTracker");
    Add<OmniShimLevelStartTracker>(registered, "game::OmniShimLevelStartTracker");
    Add<OmniShimPurchaseFailTracker>(registered, "game::OmniShimPurchaseFailTracker");
    Add<OmniShimPurchaseSuccessTracker>(registered, "game::OmniShimPurchaseSuccessTracker");
    Add<OmniShimRewardButtonAppearTracker>(registered, "game::OmniShimRewardButtonAppearTracker");
    Add<OmniShimSoftCurrencyTracker>(registered, "game::OmniShimSoftCurrencyTracker");
    Add<OmniShimStageCompleteTracker>(registered, "game::OmniShimStageCompleteTracker");
    Add<OmniShimStageFailTracker>(registered, "game::OmniShimStageFailTracker");
    Add<OmniShimStageStartTracker>(registered, "game::OmniShimStageStartTracker");
    Add<OmniShimTutorialCompleteTracker>(registered, "game::OmniShimTutorialCompleteTracker");
    Add<OmniShimTutorialStepTracker>(registered, "game::OmniShimTutorialStepTracker");
    Add<OmniShimUserInfoTracker>(registered, "game::OmniShimUserInfoTracker");
}

void OmniShimTrackers::Unregister() {
    auto& registered = AnalyticsImplementationFactory::TrackersImplementations();
    // remove_if moves the kept entries forward in their order, and erase then cuts off the
    // leftover tail. With no match the list stays as it was.
    registered.erase(std::remove_if(registered.begin(), registered.end(), IsOmniShim), registered.end());
}

} // namespace game
