/*
 * Latches a death event into the condition's met flag. A non-zero _token means a subscription is
 * held, and the callback captures this, so Dispose must run before the condition is destroyed.
 */
#include "game/Components/GameLoop/Conditions/DeathLoseCondition.h"

#include "game/Components/GameLoop/Events/DeathData.h"

#include "engine/assets/AssetReader.h"

namespace game {

void DeathLoseCondition::Inject(engine::DiContainer& container) {
    LevelTypeCondition::Inject(container);
    Dispose();
    if (playerDeathEvent) _token = playerDeathEvent->Subscribe([this](const DeathData& data) { OnPlayerDeath(data); });
}

void DeathLoseCondition::Dispose() {
    if (playerDeathEvent && _token != 0) playerDeathEvent->Unsubscribe(_token);
    _token = 0;
}

// The flag stays set until Reset, even after Dispose.
void DeathLoseCondition::OnPlayerDeath(const DeathData&) { _isMet = true; }

void DeathLoseCondition::Deserialize(const engine::AssetReader& reader) {
    LevelTypeCondition::Deserialize(reader);
    reader.ReadRef("playerDeathEvent", playerDeathEvent);
}

} // namespace game
