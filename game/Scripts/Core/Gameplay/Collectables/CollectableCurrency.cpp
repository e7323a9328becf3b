/*
 * Adds a currency value and effects to the base pickup's life. Both overrides run the base first
 * and build on its outcome.
 */
#include "game/Scripts/Core/Gameplay/Collectables/CollectableCurrency.h"

#include "game/Scripts/Core/Gameplay/Collectables/CollectableSpawnConfig.h"
#include "game/Scripts/Helpers/FxManager/FXManager.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void CollectableCurrency::Initialize(CollectableSpawnConfig* config) {
    BaseCollectable::Initialize(config);
    // The cast gives null for a null config or one of another kind; currency and amount then keep
    // their earlier values.
    _currencyConfig = dynamic_cast<CurrencySpawnConfig*>(config);
    if (_currencyConfig) {
        currency = _currencyConfig->currency;
        amount = _currencyConfig->currencyPerCollect;
    }
    if (idleEffect) idleEffect->Play();
}

bool CollectableCurrency::BeginEating(SnakeController* snake) {
    // The base decides first, so a refused snake neither stops the idle effect nor spawns another.
    if (!BaseCollectable::BeginEating(snake)) return false;
    if (idleEffect) idleEffect->Stop();
    if (collectEffect != FxEnum::None) {
        if (FXManager* fx = FXManager::Instance()) fx->SpawnFX(collectEffect, transform()->position(), 1.0f);
    }
    return true;
}

void CollectableCurrency::SetCurrencyAmount(Currency* value, int newAmount) {
    currency = value;
    amount = newAmount;
}

} // namespace game
