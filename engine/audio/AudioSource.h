#pragma once

#include "engine/audio/IAudioBackend.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace engine {

class AudioClip;

// A component that plays sound: one clip (Play, Stop, Pause, loop) and any number of overlapping
// one-shots (PlayOneShot). Volume, pitch and mute apply at once to everything the source plays,
// one-shots included. Sounds are not placed in the world. A disabled source stops; a destroyed
// one frees its voices.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    // Plays the clip from its start (restarts it when playing); nothing without a clip.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    // Resumes a paused clip.
    void UnPause();
    // Plays `clip` once at volume x volumeScale, overlapping whatever plays; null is ignored.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    // Sets the clip (stops the current one).
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float pitch() const { return _pitch; }
    // Clamped to -3..3 (as designers expect); a pitch of 0 or below plays nothing.
    void SetPitch(float pitch);
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    bool playOnAwake() const { return _playOnAwake; }
    // Plays the clip when the component is enabled.
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // True while the clip plays (one-shots not counted).
    bool isPlaying() const;
    // One-shots still sounding.
    std::size_t ActiveOneShots() const { return _oneShots.size(); }
    // Seconds into the clip.
    float time() const;
    // The backend voice of the clip (0 before the first Play); for tests and tools.
    VoiceId MainVoice() const { return _mainVoice; }
    // The voice of the index-th sounding one-shot (0 when out of range).
    VoiceId OneShotVoice(std::size_t index) const { return index < _oneShots.size() ? _oneShots[index].voice : 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend class AudioDevice;
    struct OneShot {
        VoiceId voice = 0;
        float volumeScale = 1.0f;
    };
    // One-shots that may overlap before the list grows; the room is made at the first one-shot.
    static constexpr std::size_t ONE_SHOT_ROOM = 16;

    float Gain(float scale) const;
    void ApplyGain();
    void ApplyPitch();
    VoiceId EnsureMainVoice();
    void ReapOneShots();
    void DropVoices();
    void FreeVoices();

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = false;
    VoiceId _mainVoice = 0;
    std::vector<OneShot> _oneShots;
};

} // namespace engine
