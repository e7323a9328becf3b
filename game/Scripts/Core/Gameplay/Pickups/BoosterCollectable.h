#pragma once

#include "game/Scripts/Core/Gameplay/Boosters/BoosterType.h"
#include "game/Scripts/Core/Gameplay/Collectables/BaseCollectable.h"
#include "game/Scripts/Helpers/FxManager/FxEnum.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// A booster pickup: swallowed, it starts (or lengthens) its booster on the snake. Plays its idle
// effect while in play and spawns its collect effect when a snake takes it.
class BoosterCollectable : public BaseCollectable {
public:
    BoosterType boosterType = BoosterType::Unknown;
    FxEnum collectEffect = FxEnum::None;
    // May be null.
    engine::ParticleSystem* idleEffect = nullptr;

    CollectableType Type() const override { return CollectableType::Booster; }
    // The base's, then the idle effect plays.
    void Initialize(CollectableSpawnConfig* config) override;
    // The base's; when accepted, the idle effect stops and the collect effect appears here.
    bool BeginEating(SnakeController* snake) override;
};

} // namespace game
