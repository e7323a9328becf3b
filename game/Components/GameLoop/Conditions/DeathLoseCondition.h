#pragma once

#include "game/Components/GameLoop/Conditions/LevelTypeCondition.h"

#include "engine/signals/Signal.h"

namespace game {

class AssetDeathEvent;
struct DeathData;

// Met once the player's snake has died in this level.
//   {"$type": "DeathLoseCondition", "playerDeathEvent": {"$ref": "Gameplay/Events/PlayerDeathEvent"}}
class DeathLoseCondition : public LevelTypeCondition {
public:
    AssetDeathEvent* playerDeathEvent = nullptr;

    // Resets, then listens to the death event (a listening left from an earlier level is dropped
    // first, so a death is never counted twice).
    void Inject(engine::DiContainer& container) override;
    // Stops listening to the death event.
    void Dispose() override;
    void Deserialize(const engine::AssetReader& reader) override;
    bool IsListening() const { return _token != 0; }

private:
    void OnPlayerDeath(const DeathData& data);

    engine::SubscriptionToken _token = 0;
};

} // namespace game
