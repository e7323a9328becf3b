/*
 * Keeps two flags, either of which makes a condition met; injecting the condition clears both.
 */
#include "game/Components/GameLoop/Conditions/LevelTypeCondition.h"

namespace game {

void LevelTypeCondition::Inject(engine::DiContainer&) { Construct(); }

bool LevelTypeCondition::IsMet() { return _isMet || _overrideMet; }

void LevelTypeCondition::Reset() {
    _isMet = false;
    _overrideMet = false;
}

} // namespace game
