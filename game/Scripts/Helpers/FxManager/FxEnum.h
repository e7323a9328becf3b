#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// The pooled visual effects, spawned by identifier through FXManager.
ENGINE_ENUM(FxEnum, None = 0, EatingVFX = 1, HitVFX = 2, Death = 3, SnakePartEaten = 4, P_GemsAttractor = 5,
            P_GoldAttractor = 6, SnakeUpgradeVFX = 7, CoinCollectingVFX = 8, GemCollectingVFX = 9, BossFightVFX = 10)

} // namespace game
