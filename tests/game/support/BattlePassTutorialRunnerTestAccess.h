#pragma once

#include "game/Modules/Tutorial/Runners/BattlePassTutorialRunner.h"

namespace game {

// What tests set on the battle pass's tutorial runner in place of a builder.
struct BattlePassTutorialRunnerTestAccess {
    static void SetBattlePassPopup(BattlePassTutorialRunner& runner, IBattlePassTutorialHighlight* value) { runner._battlePassPopup = value; }
};

} // namespace game
