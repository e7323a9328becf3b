/*
 * Turns a currency change into a sound request, filtering out loaded values, which carry no
 * position data, and changes without an effect.
 */
#include "game/Scripts/Systems/CurrencySystem/CurrencySoundListener.h"

#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"

namespace game {

void CurrencySoundListener::ValueChanged(const CurrencyData& value) {
    if (!value.PositionData || !AssetVariable || AssetVariable->CurrencyFX == FxEnum::None) return;
    if (playSoundEvent) playSoundEvent->Raise(SoundPlaybackData(value.soundClipType));
}

} // namespace game
