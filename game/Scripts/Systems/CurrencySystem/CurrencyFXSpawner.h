#pragma once

#include "game/Scripts/Systems/CurrencySystem/AssetCurrencyListener.h"

namespace game {

// Flies the currency's CurrencyFX from the change's from-transform to its to-transform through
// the scene's FXManager; a change without position data spawns nothing.
class CurrencyFXSpawner : public AssetCurrencyListener {
protected:
    void ValueChanged(const CurrencyData& value) override;
};

} // namespace game
