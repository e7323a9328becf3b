#pragma once

#include "engine/audio/IAudioBackend.h"

#include <memory>
#include <vector>

namespace engine {

// A backend without a device: voices keep their state and advance a playback clock each
// Update (at their pitch), so a one-shot ends after its clip's length and a looping voice wraps,
// as with a device, but nothing is heard. Tests and headless runs use it.
class NullAudioBackend final : public IAudioBackend {
public:
    const char* Name() const override { return "Null"; }
    bool IsAudible() const override { return false; }

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void SetClip(VoiceId voice, std::shared_ptr<AudioClip> clip) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLooping(VoiceId voice, bool looping) override;
    void Play(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    float PlaybackTime(VoiceId voice) const override;
    void Update(float unscaledDelta) override;

    // Test views of a voice's settings (0 / false for an unknown voice).
    float Gain(VoiceId voice) const;
    float Pitch(VoiceId voice) const;
    bool Looping(VoiceId voice) const;
    const AudioClip* Clip(VoiceId voice) const;
    // Live voices.
    std::size_t VoiceCount() const;
    // How many times Play started a voice from its beginning, over the backend's life.
    int StartCount() const { return _starts; }

private:
    struct Voice {
        bool live = false;
        std::shared_ptr<AudioClip> clip;
        float gain = 1.0f;
        float pitch = 1.0f;
        bool looping = false;
        bool playing = false;
        bool paused = false;
        float time = 0.0f;
    };
    // Voices made before the list grows; the room is made with the first voice.
    static constexpr std::size_t VOICE_ROOM = 64;
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    std::vector<Voice> _voices;
    int _starts = 0;
};

} // namespace engine
