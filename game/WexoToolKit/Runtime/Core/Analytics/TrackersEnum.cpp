/*
 * Loads the tracker choice of each event family from a settings asset. Deserialize pairs a field
 * name in the asset with the vector of the same name, one Read per family, and keeps no other
 * state.
 */
#include "game/WexoToolKit/Runtime/Core/Analytics/TrackersEnum.h"

namespace game {

// The quoted names are the link to the asset data: renaming one here without renaming the field in
// the asset breaks the match. A new family needs both a vector in the struct and a Read line here,
// or its vector is never filled by this method.
void TrackersEnumHolder::Deserialize(const engine::AssetReader& reader) {
    reader.Read("SendAbGroupVersionTrackers", SendAbGroupVersionTrackers);
    reader.Read("LevelStartTrackers", LevelStartTrackers);
    reader.Read("LevelCompleteTrackers", LevelCompleteTrackers);
    reader.Read("LevelFailTrackers", LevelFailTrackers);
    reader.Read("DesignEventsTrackers", DesignEventsTrackers);
    reader.Read("HardCurrencyTrackers", HardCurrencyTrackers);
    reader.Read("SoftCurrencyTrackers", SoftCurrencyTrackers);
    reader.Read("CurrentBalanceTrackers", CurrentBalanceTrackers);
    reader.Read("RewardButtonAppearTrackers", RewardButtonAppearTrackers);
    reader.Read("TutorialStepTrackers", TutorialStepTrackers);
    reader.Read("TutorialCompleteTrackers", TutorialCompleteTrackers);
    reader.Read("StageCompleteTrackers", StageCompleteTrackers);
    reader.Read("StageFailTrackers", StageFailTrackers);
    reader.Read("StageStartTrackers", StageStartTrackers);
    reader.Read("ExtraLevelCompleteTrackers", ExtraLevelCompleteTrackers);
    reader.Read("ExtraLevelFailTrackers", ExtraLevelFailTrackers);
    reader.Read("ExtraLevelStartTrackers", ExtraLevelStartTrackers);
    reader.Read("PurchaseFailTrackers", PurchaseFailTrackers);
    reader.Read("PurchaseSuccessTrackers", PurchaseSuccessTrackers);
    reader.Read("PurchaseRestoredTrackers", PurchaseRestoredTrackers);
    reader.Read("LevelUpTrackers", LevelUpTrackers);
    reader.Read("PurchaseStartTrackers", PurchaseStartTrackers);
    reader.Read("SubscriptionShowTrackers", SubscriptionShowTrackers);
    reader.Read("UserInfoTrackers", UserInfoTrackers);
}

} // namespace game
