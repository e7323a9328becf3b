/*
 * Plays one source's sounds through voices of the current backend: a main voice, created by the
 * first Play and then reused, and a separate voice for each one-shot. An id of 0 means no voice.
 * Settings are stored here and pushed to the voices that exist, so they can be set before any
 * voice does and are applied again to a main voice created after a backend change.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

#include <algorithm>

namespace engine {

AudioSource::AudioSource() { AudioDevice::Register(this); }

AudioSource::~AudioSource() {
    FreeVoices();
    AudioDevice::Unregister(this);
}

// Volume 0.5 with scale 0.8 gives 0.4. Muting leaves `_volume` alone, so unmuting brings the old
// gain back.
float AudioSource::Gain(float scale) const { return _mute ? 0.0f : _volume * scale; }

void AudioSource::ApplyGain() {
    IAudioBackend& backend = AudioDevice::Backend();
    if (_mainVoice) backend.SetGain(_mainVoice, Gain(1.0f));
    for (const OneShot& shot : _oneShots) backend.SetGain(shot.voice, Gain(shot.volumeScale));
}

void AudioSource::ApplyPitch() {
    IAudioBackend& backend = AudioDevice::Backend();
    // Backends receive no negative pitch: with `_pitch` at -1 the voices get 0, while the stored
    // value stays -1.
    const float pitch = std::max(_pitch, 0.0f);
    if (_mainVoice) backend.SetPitch(_mainVoice, pitch);
    for (const OneShot& shot : _oneShots) backend.SetPitch(shot.voice, pitch);
}

// Returns the existing voice or creates one with all stored settings applied. Gives 0 when the
// backend supplies no voice, and a later call tries again.
VoiceId AudioSource::EnsureMainVoice() {
    if (_mainVoice) return _mainVoice;
    IAudioBackend& backend = AudioDevice::Backend();
    _mainVoice = backend.CreateVoice();
    if (!_mainVoice) return 0;
    backend.SetClip(_mainVoice, _clip);
    backend.SetLooping(_mainVoice, _loop);
    backend.SetGain(_mainVoice, Gain(1.0f));
    backend.SetPitch(_mainVoice, std::max(_pitch, 0.0f));
    return _mainVoice;
}

void AudioSource::Play() {
    if (!_clip || _pitch <= 0.0f) return;
    if (const VoiceId voice = EnsureMainVoice()) {
        IAudioBackend& backend = AudioDevice::Backend();
        // UnPause uses the same backend Play to continue a voice, so this Stop is what sets a
        // restart apart from a resume.
        backend.Stop(voice);
        backend.Play(voice);
    }
}

void AudioSource::Stop() {
    IAudioBackend& backend = AudioDevice::Backend();
    if (_mainVoice) backend.Stop(_mainVoice);
    // One-shots are not restarted, so their voices are destroyed, while the main voice is kept for
    // the next Play.
    for (const OneShot& shot : _oneShots) backend.DestroyVoice(shot.voice);
    _oneShots.clear();
}

void AudioSource::Pause() {
    if (_mainVoice) AudioDevice::Backend().Pause(_mainVoice);
}

void AudioSource::UnPause() {
    if (_mainVoice && !isPlaying()) AudioDevice::Backend().Play(_mainVoice);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || _pitch <= 0.0f) return;
    IAudioBackend& backend = AudioDevice::Backend();
    const VoiceId voice = backend.CreateVoice();
    if (!voice) return;
    backend.SetClip(voice, std::move(clip));
    backend.SetLooping(voice, false);
    backend.SetGain(voice, Gain(volumeScale));
    // Needs no lower clamp, since a pitch of 0 or less has already returned above.
    backend.SetPitch(voice, _pitch);
    backend.Play(voice);
    // Reserves only before the first one-shot; clearing the list later keeps its capacity.
    if (_oneShots.capacity() == 0) _oneShots.reserve(ONE_SHOT_ROOM);
    // The scale is kept with the voice so that ApplyGain can work out its gain again when the
    // volume or mute changes.
    _oneShots.push_back(OneShot{voice, volumeScale});
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    _clip = std::move(clip);
    if (_mainVoice) AudioDevice::Backend().SetClip(_mainVoice, _clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
    // Values of 0 or below are accepted, but then Play and PlayOneShot do nothing and existing
    // voices run at pitch 0.
    _pitch = std::clamp(pitch, -3.0f, 3.0f);
    ApplyPitch();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (_mainVoice) AudioDevice::Backend().SetLooping(_mainVoice, loop);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyGain();
}

bool AudioSource::isPlaying() const { return _mainVoice && AudioDevice::Backend().IsPlaying(_mainVoice); }

float AudioSource::time() const { return _mainVoice ? AudioDevice::Backend().PlaybackTime(_mainVoice) : 0.0f; }

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Leaves no ids behind, so the destructor's own FreeVoices call does not destroy the same voices
// twice.
void AudioSource::OnDestroy() { FreeVoices(); }

void AudioSource::ReapOneShots() {
    if (_oneShots.empty()) return;
    IAudioBackend& backend = AudioDevice::Backend();
    // The predicate also destroys the voice. That works because remove_if applies it exactly once
    // to each element.
    auto finished = [&backend](const OneShot& shot) {
        if (backend.IsPlaying(shot.voice)) return false;
        backend.DestroyVoice(shot.voice);
        return true;
    };
    _oneShots.erase(std::remove_if(_oneShots.begin(), _oneShots.end(), finished), _oneShots.end());
}

// Makes no backend call, because UseBackend calls it when the voices' backend is about to be
// replaced.
void AudioSource::DropVoices() {
    _mainVoice = 0;
    _oneShots.clear();
}

void AudioSource::FreeVoices() {
    IAudioBackend& backend = AudioDevice::Backend();
    if (_mainVoice) backend.DestroyVoice(_mainVoice);
    for (const OneShot& shot : _oneShots) backend.DestroyVoice(shot.voice);
    DropVoices();
}

} // namespace engine
