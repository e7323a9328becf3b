#include "game/Components/GameLoop/Conditions/TimerWinCondition.h"

#include "engine/assets/AssetReader.h"
#include "engine/signals/Variable.h"

namespace game {

// The flag is recomputed on each call, so it clears again if the timer rises above zero; a forced
// result is kept apart.
bool TimerWinCondition::IsMet() {
    _isMet = timerVariable && timerVariable->Value() <= 0.0f;
    return _isMet || _overrideMet;
}

void TimerWinCondition::Deserialize(const engine::AssetReader& reader) {
    LevelTypeCondition::Deserialize(reader);
    reader.ReadRef("timerVariable", timerVariable);
}

} // namespace game
