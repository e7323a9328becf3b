/*
 * Reads the road map's references, timings and animation settings from its asset, then checks the
 * two numbers that have a lower limit.
 */
#include "game/Scripts/UI/RoadMap/RoadMapConfig.h"

#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"
#include "game/Components/Rewards/AssetTakeRewardEvent.h"
#include "game/Scripts/Configs/Locations/LocationRewardsProgressionVariable.h"
#include "game/Scripts/UI/RoadMap/RoadmapRewardingPopupEvent.h"

#include "engine/assets/AssetReader.h"
#include "engine/signals/Variable.h"

namespace game {

void RoadMapConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("locationRewardsProgressionVariable", locationRewardsProgressionVariable);
    reader.ReadRef("openRoadmapRewardingPopupEvent", openRoadmapRewardingPopupEvent);
    reader.ReadRef("roadmapPopupClosedEvent", roadmapPopupClosedEvent);
    reader.ReadRef("bestResultVariable", bestResultVariable);
    reader.ReadRef("takeRewardEvent", takeRewardEvent);
    reader.ReadRef("playSoundEvent", playSoundEvent);
    reader.Read("receivedAlpha", receivedAlpha);
    reader.Read("openAnimationDuration", openAnimationDuration);
    reader.Read("chestIdleAnimation", chestIdleAnimation);
    reader.Read("chestOpenAnimation", chestOpenAnimation);
    reader.Read("popupFadeDuration", popupFadeDuration);
    reader.Read("claimDelay", claimDelay);
    reader.Read("adClaimModifier", adClaimModifier);
    // Zero is accepted and means no pause; the popup waits this many seconds before it opens its
    // chests, and the chest row receives the same value.
    if (claimDelay < 0.0f) reader.Fail("claimDelay", "must not be negative");
    // The plain claim passes a modifier of 1, so this limit keeps the ad claim from ever granting
    // with a smaller one. At exactly 1 the two claims use the same modifier.
    if (adClaimModifier < 1) reader.Fail("adClaimModifier", "must be at least 1");
}

} // namespace game
