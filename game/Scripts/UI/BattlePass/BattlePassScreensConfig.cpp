/*
 * Fills the battle-pass configuration from its asset: the base's data first, then the references,
 * the tutorial id and the timings, and last a check that rejects negative timings.
 */
#include "game/Scripts/UI/BattlePass/BattlePassScreensConfig.h"

#include "game/Components/BattlePass/ClaimPassRewardEvent.h"
#include "game/Components/BattlePass/TiersCollection.h"
#include "game/Scripts/Core/Gameplay/Rewards/SnakeRoundRewards.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopupEvent.h"

#include "engine/assets/AssetReader.h"

namespace game {

// The strings are the keys in the asset data. A timing's key appears twice, here and in the check
// at the end, so renaming one means changing both.
void BattlePassScreensConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("battlePassState", battlePassState);
    reader.ReadRef("resultState", resultState);
    reader.ReadRef("battlePassProgressCurrency", battlePassProgressCurrency);
    reader.ReadRef("snakeRoundRewards", snakeRoundRewards);
    reader.ReadRef("battlePassPopupEvent", battlePassPopupEvent);
    reader.ReadRef("battlePassPopupClosedEvent", battlePassPopupClosedEvent);
    reader.ReadRef("claimPassRewardEvent", claimPassRewardEvent);
    reader.ReadRef("tiersCollection", tiersCollection);
    reader.ReadRef("startTutorialEvent", startTutorialEvent);
    reader.Read("tutorialId", tutorialId);
    reader.Read("rewardingAnimationDelay", rewardingAnimationDelay);
    reader.Read("chestAnimationDuration", chestAnimationDuration);
    reader.Read("chestParticlesReachBarDelay", chestParticlesReachBarDelay);
    reader.Read("changeStateDelay", changeStateDelay);
    // Reads the timings again into a local, so that one loop can check them and name the offending
    // field. Zero passes and means no wait, -0.1 fails, and a field that can't be read is skipped.
    for (const char* field : {"rewardingAnimationDelay", "chestAnimationDuration", "chestParticlesReachBarDelay", "changeStateDelay"}) {
        float value = 0.0f;
        if (reader.Read(field, value) && value < 0.0f) reader.Fail(field, "must not be negative");
    }
}

} // namespace game
