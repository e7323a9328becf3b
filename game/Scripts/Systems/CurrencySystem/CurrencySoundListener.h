#pragma once

#include "game/Scripts/Systems/CurrencySystem/AssetCurrencyListener.h"

namespace game {

class PlaySoundEvent;

// Plays the change's sound: raises playSoundEvent with a request for the value's soundClipType
// when the change has position data and the currency's CurrencyFX is not None.
class CurrencySoundListener : public AssetCurrencyListener {
public:
    // The sound request event (the audio component listens to it); not owned, may be null.
    PlaySoundEvent* playSoundEvent = nullptr;

protected:
    void ValueChanged(const CurrencyData& value) override;
};

} // namespace game
