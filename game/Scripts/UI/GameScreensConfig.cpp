/*
 * Loads the screens' settings from one asset: references to other assets go through ReadRef, while
 * plain values and currency lists go through Read. The range checks come last, once the values
 * they test have been read. The keys are spelled like the fields, so renaming a key here means
 * renaming it in the asset as well.
 */
#include "game/Scripts/UI/GameScreensConfig.h"

#include "game/Components/GameLoop/TimerVariable.h"
#include "game/Components/IapShop/BonusTimeProductConfig.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Core/Gameplay/Rewards/SnakeRoundRewards.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopupEvent.h"

#include "engine/assets/AssetReader.h"
#include "engine/signals/Variable.h"

namespace game {

void GameScreensConfig::Deserialize(const engine::AssetReader& reader) {
    // The base class reads its part from the same reader before this class adds its own fields.
    engine::Asset::Deserialize(reader);
    reader.ReadRef("mainMenuState", mainMenuState);
    reader.ReadRef("levelState", levelState);
    reader.ReadRef("bossLevelState", bossLevelState);
    reader.ReadRef("reviveState", reviveState);
    reader.ReadRef("battlePassState", battlePassState);
    reader.ReadRef("resultState", resultState);

    reader.ReadRef("roadmapPopupClosedEvent", roadmapPopupClosedEvent);
    reader.ReadRef("battlePassPopupClosedEvent", battlePassPopupClosedEvent);
    reader.ReadRef("battlePassPopupEvent", battlePassPopupEvent);
    reader.ReadRef("forceExitTutorialEvent", forceExitTutorialEvent);
    reader.ReadRef("bestScoreVariable", bestScoreVariable);
    reader.ReadRef("roundCounter", roundCounter);
    reader.ReadRef("currentLocationIndex", currentLocationIndex);
    reader.ReadRef("unresettableRoundCounter", unresettableRoundCounter);
    reader.ReadRef("locations", locations);
    reader.ReadRef("shopData", shopData);
    // The two currency lists are independent: shopCurrencies goes to the skins button, and
    // lobbyCurrencies decides which wallet items the lobby builds and in what order.
    reader.Read("shopCurrencies", shopCurrencies);
    reader.Read("lobbyCurrencies", lobbyCurrencies);
    reader.Read("lobbyFadeDuration", lobbyFadeDuration);

    reader.ReadRef("timerVariable", timerVariable);
    reader.ReadRef("killCountVariable", killCountVariable);
    reader.ReadRef("bonusTimeProductConfig", bonusTimeProductConfig);
    reader.Read("bonusTimeColor", bonusTimeColor);
    reader.Read("defaultColor", defaultColor);
    reader.Read("countdownShowThreshold", countdownShowThreshold);
    reader.Read("stickRingDiameter", stickRingDiameter);
    reader.Read("stickKnobDiameter", stickKnobDiameter);
    reader.Read("stickHintText", stickHintText);
    reader.Read("stickHintDeactivationDelay", stickHintDeactivationDelay);

    reader.Read("reviveTime", reviveTime);
    reader.Read("killerByTextFormat", killerByTextFormat);
    reader.Read("killerByTextColor", killerByTextColor);

    reader.ReadRef("bonusTimePopupEvent", bonusTimePopupEvent);
    reader.ReadRef("bonusTimePopupClosedEvent", bonusTimePopupClosedEvent);
    reader.Read("bonusTimeTextFormat", bonusTimeTextFormat);

    reader.ReadRef("levelWinVariable", levelWinVariable);
    reader.ReadRef("snakeRoundRewards", snakeRoundRewards);
    reader.Read("currenciesToIgnoreWhenTakingReward", currenciesToIgnoreWhenTakingReward);
    reader.ReadRef("boostedRewardCurrency", boostedRewardCurrency);

    // Zero is rejected as well as negative times, so a revive countdown has some length to run.
    if (reviveTime <= 0.0f) reader.Fail("reviveTime", "must be positive");
    // Both diameters share one check and one reported key: a ring of 220 with a knob of 0 is
    // reported under stickRingDiameter, though the knob is the one to correct.
    if (stickRingDiameter <= 0.0f || stickKnobDiameter <= 0.0f) reader.Fail("stickRingDiameter", "the stick's ring and knob must have a size");
    // Zero passes here, unlike the checks above: a fade of no length is a valid setting.
    if (lobbyFadeDuration < 0.0f) reader.Fail("lobbyFadeDuration", "must not be negative");
}

} // namespace game
