/*
 * Simulates playback by arithmetic alone, on voices kept in reusable vector slots. A voice id is
 * its slot index plus one, which leaves 0 free to mean no voice, and calls that take an id go
 * through Find. Play, Pause and Stop switch flags, while Update moves the time and ends voices, so
 * without it a started voice keeps playing until it is stopped.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine {

// The range test comes first so that the index is in bounds when live is read. The pointer holds
// until CreateVoice grows the vector.
NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) {
    if (voice == 0 || voice > _voices.size() || !_voices[voice - 1].live) return nullptr;
    return &_voices[voice - 1];
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    if (voice == 0 || voice > _voices.size() || !_voices[voice - 1].live) return nullptr;
    return &_voices[voice - 1];
}

// Takes the lowest free slot before growing, so ids are reused: with voices 1 to 3, destroying 2
// makes the next call return 2.
VoiceId NullAudioBackend::CreateVoice() {
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        if (!_voices[i].live) {
            _voices[i] = Voice{};
            _voices[i].live = true;
            return static_cast<VoiceId>(i + 1);
        }
    }
    if (_voices.capacity() == 0) _voices.reserve(VOICE_ROOM);
    _voices.push_back(Voice{});
    _voices.back().live = true;
    return static_cast<VoiceId>(_voices.size());
}

void NullAudioBackend::DestroyVoice(VoiceId voice) {
    // The reset clears live, which frees the slot, and drops the voice's share of the clip.
    if (Voice* found = Find(voice)) *found = Voice{};
}

void NullAudioBackend::SetClip(VoiceId voice, std::shared_ptr<AudioClip> clip) {
    if (Voice* found = Find(voice)) {
        found->clip = std::move(clip);
        found->playing = false;
        found->paused = false;
        found->time = 0.0f;
    }
}

void NullAudioBackend::SetGain(VoiceId voice, float gain) {
    if (Voice* found = Find(voice)) found->gain = gain;
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (Voice* found = Find(voice)) found->pitch = pitch;
}

void NullAudioBackend::SetLooping(VoiceId voice, bool looping) {
    if (Voice* found = Find(voice)) found->looping = looping;
}

void NullAudioBackend::Play(VoiceId voice) {
    Voice* found = Find(voice);
    if (!found || !found->clip) return;
    // A resume keeps the time and is not counted as a start; a voice that already plays restarts
    // at 0 and is counted.
    if (found->paused) {
        found->paused = false;
        found->playing = true;
        return;
    }
    found->playing = true;
    found->time = 0.0f;
    ++_starts;
}

void NullAudioBackend::Pause(VoiceId voice) {
    // A stopped or ended voice is not marked paused, or the next Play would take it for a resume.
    if (Voice* found = Find(voice); found && found->playing) {
        found->playing = false;
        found->paused = true;
    }
}

void NullAudioBackend::Stop(VoiceId voice) {
    if (Voice* found = Find(voice)) {
        found->playing = false;
        found->paused = false;
        found->time = 0.0f;
    }
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found && found->playing;
}

float NullAudioBackend::PlaybackTime(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found ? found->time : 0.0f;
}

void NullAudioBackend::Update(float unscaledDelta) {
    for (Voice& voice : _voices) {
        if (!voice.live || !voice.playing) continue;
        // The clip is set here: Play refuses a voice without one, and SetClip clears playing.
        const float length = voice.clip->length();
        voice.time += unscaledDelta * voice.pitch;
        if (voice.time < length) continue;
        // The overshoot carries into the next round: 3.5 seconds in a 3-second clip becomes 0.5. A
        // clip of length 0 ends even when looping, as fmod by 0 gives NaN.
        if (voice.looping && length > 0.0f) {
            voice.time = std::fmod(voice.time, length);
        } else {
            voice.playing = false;
            voice.time = 0.0f;
        }
    }
}

float NullAudioBackend::Gain(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found ? found->gain : 0.0f;
}

float NullAudioBackend::Pitch(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found ? found->pitch : 0.0f;
}

bool NullAudioBackend::Looping(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found && found->looping;
}

const AudioClip* NullAudioBackend::Clip(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found ? found->clip.get() : nullptr;
}

std::size_t NullAudioBackend::VoiceCount() const {
    std::size_t count = 0;
    for (const Voice& voice : _voices) count += voice.live ? 1 : 0;
    return count;
}

} // namespace engine
