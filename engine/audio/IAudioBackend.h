#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

// One playing voice of the backend; 0 is never a valid voice.
using VoiceId = std::uint32_t;

// What plays sound: a device (OpenAL) or nothing (the null backend). Sources talk to the backend
// through voices; every call with an unknown voice does nothing (queries answer false / 0).
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // The backend's name for log lines ("OpenAL", "Null").
    virtual const char* Name() const = 0;
    // True when sound reaches a device.
    virtual bool IsAudible() const = 0;

    // A new stopped voice; 0 when the backend has no voice left.
    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;
    // Sets what the voice plays (null: nothing); stops it.
    virtual void SetClip(VoiceId voice, std::shared_ptr<AudioClip> clip) = 0;
    // Linear gain, 0 and up.
    virtual void SetGain(VoiceId voice, float gain) = 0;
    // Playback rate, above 0.
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLooping(VoiceId voice, bool looping) = 0;
    // Plays from the start, or resumes a paused voice; nothing without a clip.
    virtual void Play(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    // Stops and rewinds.
    virtual void Stop(VoiceId voice) = 0;
    // True while the voice plays (not paused, not at its end).
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds of the clip played so far.
    virtual float PlaybackTime(VoiceId voice) const = 0;

    // Once per frame, with the frame's real duration.
    virtual void Update(float unscaledDelta) = 0;
};

} // namespace engine
