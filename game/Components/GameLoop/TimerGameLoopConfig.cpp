/*
 * Fills the timer loop's settings from an asset and hands them to a TimerGameLoop. Deserialize
 * reads links and numbers through the reader, then checks the ones that must not be negative;
 * ApplyTo assigns the stored values to the loop field by field. Links are plain pointers, so the
 * config and the loop refer to the same events, states and variables, while the numbers are
 * copied: changing them on the config later reaches a loop only through another ApplyTo.
 */
#include "game/Components/GameLoop/TimerGameLoopConfig.h"

#include "game/Components/GameLoop/Events/LevelEndedEvent.h"
#include "game/Components/GameLoop/Events/LevelStartedEvent.h"
#include "game/Components/GameLoop/LevelTypes/LevelTypesCollection.h"
#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/GameLoop/TimerVariable.h"
#include "game/Components/IapShop/BonusTimeProductConfig.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableSpawnConfig.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Core/Gameplay/Rewards/SnakeRewardCalculator.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"

#include "engine/assets/AssetReader.h"
#include "engine/signals/Variable.h"

namespace game {

// Overwrites each listed field even when the config's link is null, so whatever the loop held
// there before is lost. A new setting for the loop needs a line here as well as one in
// Deserialize.
void TimerGameLoopConfig::ApplyTo(TimerGameLoop& loop) const {
    loop.levelStartedEvent = levelStartedEvent;
    loop.levelEndedEvent = levelEndedEvent;
    loop.menuState = menuState;
    loop.gameState = gameState;
    loop.resultState = resultState;
    loop.battlePassState = battlePassState;
    loop.reviveState = reviveState;
    loop.localSnakePiecesCountVariable = localSnakePiecesCountVariable;
    loop.localSnakeNutritionVariable = localSnakeNutritionVariable;
    loop.levelWinVariable = levelWinVariable;
    loop.levelEndDelay = levelEndDelay;
    loop.levelStartDelay = levelStartDelay;
    loop.maxRevives = maxRevives;
    loop.timerVariable = timerVariable;
    loop.loseCounter = loseCounter;
    // The counter is taken from the location collection, as this config has no field of its own
    // for it. The test keeps a config without locations from dereferencing null; the loop then
    // gets a null counter.
    loop.roundCounter = locations ? locations->roundCounter : nullptr;
    loop.roundCounterAnalytics = roundCounterAnalytics;
    loop.roundCounterRaw = roundCounterRaw;
    // Guarded like roundCounter, so without a collection the loop gets null for both and has
    // neither a counter nor an index.
    loop.locationIndex = locations ? locations->currentLocationIndex : nullptr;
    loop.killCountVariable = killCountVariable;
    loop.bestResultVariable = bestResultVariable;
    loop.bonusTimePopupEvent = bonusTimePopupEvent;
    loop.bonusTimePopupClosedEvent = bonusTimePopupClosedEvent;
    loop.bonusTimeProductConfig = bonusTimeProductConfig;
    loop.bonusTimeThreshold = bonusTimeThreshold;
    // The elements are pointers, so the spawn configs themselves are not duplicated, and their
    // order carries over.
    loop.collectableSpawnConfigs = collectableSpawnConfigs;
}

void TimerGameLoopConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("levelStartedEvent", levelStartedEvent);
    reader.ReadRef("levelEndedEvent", levelEndedEvent);
    reader.ReadRef("menuState", menuState);
    reader.ReadRef("gameState", gameState);
    reader.ReadRef("resultState", resultState);
    reader.ReadRef("battlePassState", battlePassState);
    reader.ReadRef("reviveState", reviveState);
    reader.ReadRef("localSnakePiecesCountVariable", localSnakePiecesCountVariable);
    reader.ReadRef("localSnakeNutritionVariable", localSnakeNutritionVariable);
    reader.ReadRef("levelWinVariable", levelWinVariable);
    reader.Read("levelEndDelay", levelEndDelay);
    reader.Read("levelStartDelay", levelStartDelay);
    reader.Read("maxRevives", maxRevives);
    reader.ReadRef("timerVariable", timerVariable);
    reader.ReadRef("loseCounter", loseCounter);
    reader.ReadRef("roundCounterAnalytics", roundCounterAnalytics);
    reader.ReadRef("roundCounterRaw", roundCounterRaw);
    reader.ReadRef("killCountVariable", killCountVariable);
    reader.ReadRef("bestResultVariable", bestResultVariable);
    reader.ReadRef("bonusTimePopupEvent", bonusTimePopupEvent);
    reader.ReadRef("bonusTimePopupClosedEvent", bonusTimePopupClosedEvent);
    reader.ReadRef("bonusTimeProductConfig", bonusTimeProductConfig);
    reader.Read("bonusTimeThreshold", bonusTimeThreshold);
    reader.Read("collectableSpawnConfigs", collectableSpawnConfigs);
    // ApplyTo does not hand over these three links themselves; from locations it passes on only
    // the round counter and the location index.
    reader.ReadRef("levelTypes", levelTypes);
    reader.ReadRef("locations", locations);
    reader.ReadRef("rewardCalculator", rewardCalculator);
    // The checks run after the reads because they test the values just stored. Zero passes all
    // three: maxRevives 0 and a delay of 0 are accepted, while -1 or -0.5 is reported under its
    // field name.
    if (maxRevives < 0) reader.Fail("maxRevives", "must not be negative");
    if (levelStartDelay < 0.0f) reader.Fail("levelStartDelay", "must not be negative");
    if (levelEndDelay < 0.0f) reader.Fail("levelEndDelay", "must not be negative");
}

} // namespace game
