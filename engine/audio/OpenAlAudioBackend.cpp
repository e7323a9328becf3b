/*
 * Maps voice ids to OpenAL sources and clips to sample buffers that voices share. Open has to
 * succeed before CreateVoice hands out voices, since the sources and buffers belong to the context
 * it makes current. SetClip uploads a clip through BufferOf on its first use, and Play then starts
 * the source. Playback state lives in OpenAL, so the queries ask the source instead of keeping a
 * copy.
 */
#include "engine/audio/OpenAlAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace engine {

namespace {

// OpenAL Soft gives each context a limited number of sources; more voices than this are refused.
constexpr std::size_t MAX_VOICES = 128;

// The header holds both handles as void*, so it needs no OpenAL includes; these casts restore the
// types.
ALCdevice* DeviceOf(void* device) { return static_cast<ALCdevice*>(device); }
ALCcontext* ContextOf(void* context) { return static_cast<ALCcontext*>(context); }

} // namespace

OpenAlAudioBackend::~OpenAlAudioBackend() { Close(); }

bool OpenAlAudioBackend::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Info("[OpenAlAudioBackend] No audio device could be opened");
        return false;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Info("[OpenAlAudioBackend] The audio device refused a context");
        // The context goes before its device, because alcCloseDevice fails while the device still
        // has one.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    // The members are set after every step that can fail, so after a failed Open the destructor's
    // Close finds no context and returns.
    _device = device;
    _context = context;
    alListenerf(AL_GAIN, 1.0f);
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    Log::Info("[OpenAlAudioBackend] Playing on {}", name ? name : "the default device");
    return true;
}

// Releases in order of dependence: sources, buffers, context, device. The null check makes a
// second call harmless.
void OpenAlAudioBackend::Close() {
    if (!_context) return;
    for (Voice& voice : _voices) {
        if (voice.source) alDeleteSources(1, &voice.source);
    }
    _voices.clear();
    // OpenAL refuses to delete a buffer that is still attached to a source, so the sources are
    // deleted first.
    for (auto& [clip, entry] : _buffers) alDeleteBuffers(1, &entry.second);
    _buffers.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(ContextOf(_context));
    alcCloseDevice(DeviceOf(_device));
    _context = nullptr;
    _device = nullptr;
}

// A slot whose source is 0 is free, so the id of a destroyed voice finds nothing until CreateVoice
// reuses the slot.
OpenAlAudioBackend::Voice* OpenAlAudioBackend::Find(VoiceId voice) {
    if (voice == 0 || voice > _voices.size() || _voices[voice - 1].source == 0) return nullptr;
    return &_voices[voice - 1];
}

const OpenAlAudioBackend::Voice* OpenAlAudioBackend::Find(VoiceId voice) const {
    if (voice == 0 || voice > _voices.size() || _voices[voice - 1].source == 0) return nullptr;
    return &_voices[voice - 1];
}

unsigned OpenAlAudioBackend::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    // The map is keyed by the clip's address. Its entry also owns the clip, so the address cannot
    // pass to another clip while the buffer is cached.
    if (auto it = _buffers.find(clip.get()); it != _buffers.end()) return it->second.second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // OpenAL wants the size in bytes: 1000 samples of 16 bits make 2000.
    alBufferData(buffer, format, clip->data().data(), static_cast<ALsizei>(clip->data().size() * sizeof(std::int16_t)), clip->frequency());
    // A failed upload is not cached, so the next SetClip with this clip tries again.
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("[OpenAlAudioBackend] The clip {} could not be uploaded", clip->name());
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    _buffers.emplace(clip.get(), std::make_pair(clip, buffer));
    return buffer;
}

VoiceId OpenAlAudioBackend::CreateVoice() {
    if (!_context) return 0;
    // A slot equal to the list's size means that no free one was found.
    std::size_t slot = _voices.size();
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        if (_voices[i].source == 0) {
            slot = i;
            break;
        }
    }
    if (slot == _voices.size()) {
        if (_voices.size() >= MAX_VOICES) return 0;
        // Every voice the device may have, at once: starting a sound never grows the list.
        if (_voices.capacity() == 0) _voices.reserve(MAX_VOICES);
        _voices.emplace_back();
    }
    ALuint source = 0;
    alGenSources(1, &source);
    // On failure the slot keeps source 0, so a later call finds it free and the list does not grow
    // again.
    if (alGetError() != AL_NO_ERROR || source == 0) return 0;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE); // sounds are not placed in the world
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    _voices[slot].source = source;
    return static_cast<VoiceId>(slot + 1);
}

void OpenAlAudioBackend::DestroyVoice(VoiceId voice) {
    if (Voice* found = Find(voice)) {
        alSourceStop(found->source);
        alDeleteSources(1, &found->source);
        *found = Voice{};
    }
}

void OpenAlAudioBackend::SetClip(VoiceId voice, std::shared_ptr<AudioClip> clip) {
    Voice* found = Find(voice);
    if (!found) return;
    // OpenAL rejects a new AL_BUFFER on a playing or paused source, so the stop has to come first.
    alSourceStop(found->source);
    const unsigned buffer = clip ? BufferOf(clip) : 0;
    alSourcei(found->source, AL_BUFFER, static_cast<ALint>(buffer));
    // A null clip or a failed upload leaves no clip here, which turns Play into a no-op.
    found->clip = buffer ? std::move(clip) : nullptr;
}

void OpenAlAudioBackend::SetGain(VoiceId voice, float gain) {
    if (Voice* found = Find(voice)) alSourcef(found->source, AL_GAIN, gain);
}

void OpenAlAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (Voice* found = Find(voice)) alSourcef(found->source, AL_PITCH, pitch);
}

void OpenAlAudioBackend::SetLooping(VoiceId voice, bool looping) {
    if (Voice* found = Find(voice)) alSourcei(found->source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioBackend::Play(VoiceId voice) {
    // alSourcePlay itself resumes a paused source and restarts a playing one from the beginning.
    if (Voice* found = Find(voice); found && found->clip) alSourcePlay(found->source);
}

void OpenAlAudioBackend::Pause(VoiceId voice) {
    if (Voice* found = Find(voice)) alSourcePause(found->source);
}

void OpenAlAudioBackend::Stop(VoiceId voice) {
    if (Voice* found = Find(voice)) {
        alSourceStop(found->source);
        // The rewind returns the source to its initial state, with the offset at 0.
        alSourceRewind(found->source);
    }
}

bool OpenAlAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* found = Find(voice);
    if (!found) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(found->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float OpenAlAudioBackend::PlaybackTime(VoiceId voice) const {
    const Voice* found = Find(voice);
    if (!found) return 0.0f;
    ALfloat seconds = 0.0f;
    alGetSourcef(found->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

// OpenAL advances its sources by itself, so there is no clock to move here.
void OpenAlAudioBackend::Update(float) {}

} // namespace engine
