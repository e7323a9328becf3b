#include "game/Scripts/Systems/CurrencySystem/CurrencyFXSpawner.h"

#include "game/Scripts/Helpers/FxManager/FXManager.h"

namespace game {

void CurrencyFXSpawner::ValueChanged(const CurrencyData& value) {
    if (!value.PositionData || !AssetVariable) return;
    // FXManager::Instance logs when the scene has no manager.
    if (FXManager* manager = FXManager::Instance()) {
        manager->SpawnFX(AssetVariable->CurrencyFX, value.PositionData->fromTransform.Get(), value.PositionData->toTransform.Get());
    }
}

} // namespace game
