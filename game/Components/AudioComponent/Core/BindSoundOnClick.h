#pragma once

#include "game/Components/AudioComponent/Core/SoundClipType.h"

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"

namespace game {

class IAudioPlayer;
class PlaySoundEvent;

// Plays a sound kind when its control is clicked: through its event asset when playWithEvent,
// otherwise through the injected player. The interface's pointer events call OnPointerClick.
class BindSoundOnClick : public engine::Component {
public:
    ENGINE_INJECT_CONSTRUCT(engine::Component)

    SoundClipType soundClipType = SoundClipType::Botton;
    bool playWithEvent = false;
    PlaySoundEvent* playSoundEvent = nullptr;

    // A click on the control (any button).
    void OnPointerClick();

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Construct(engine::Optional<IAudioPlayer> audioPlayer);

    IAudioPlayer* _audioPlayer = nullptr;
};

} // namespace game
