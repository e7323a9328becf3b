#pragma once

#include "engine/audio/IAudioBackend.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

// Plays voices on the default OpenAL Soft device. Each voice is an OpenAL source; each clip is
// uploaded once into a buffer, kept while the backend lives.
class OpenAlAudioBackend final : public IAudioBackend {
public:
    // Opens nothing yet; call Open.
    OpenAlAudioBackend() = default;
    // Closes the device.
    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    // Opens the default device and a context; false (with the reason at Info level) when there is
    // no device or OpenAL fails; the backend is then unusable and should be dropped.
    bool Open();

    const char* Name() const override { return "OpenAL"; }
    bool IsAudible() const override { return _context != nullptr; }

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

private:
    struct Voice {
        unsigned source = 0;
        std::shared_ptr<AudioClip> clip;
    };
    void Close();
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);

    void* _device = nullptr;
    void* _context = nullptr;
    std::vector<Voice> _voices;
    std::map<const AudioClip*, std::pair<std::shared_ptr<AudioClip>, unsigned>> _buffers;
};

} // namespace engine
