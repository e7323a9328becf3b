/*
 * Holds the current audio backend and the list of registered sources in one static state.
 * Replacing a backend goes through UseBackend, which makes the sources forget their voices first.
 * The list does not own its pointers: a source adds itself in its constructor and removes itself
 * in its destructor.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct DeviceState {
    std::unique_ptr<IAudioBackend> backend;
    std::vector<AudioSource*> sources;
    bool silentLogged = false;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

} // namespace

bool AudioDevice::Start(bool wantDevice) {
    DeviceState& state = State();
    if (wantDevice) {
        auto openAl = std::make_unique<OpenAlAudioBackend>();
        if (openAl->Open()) {
            UseBackend(std::move(openAl));
            return true;
        }
    }
    UseBackend(std::make_unique<NullAudioBackend>());
    // The flag outlives Stop and later Starts, so the message appears once even if the device is
    // started repeatedly.
    if (!state.silentLogged) {
        state.silentLogged = true;
        if (wantDevice) Log::Info("[AudioDevice] No audio device opened: the game runs silent");
        else Log::Info("[AudioDevice] Audio is off: the game runs silent");
    }
    return false;
}

void AudioDevice::UseBackend(std::unique_ptr<IAudioBackend> backend) {
    DeviceState& state = State();
    // DropVoices only forgets the ids. One kept across the swap would be passed to a backend that
    // did not create it.
    for (AudioSource* source : state.sources) source->DropVoices();
    state.backend = std::move(backend);
}

void AudioDevice::Stop() { UseBackend(std::make_unique<NullAudioBackend>()); }

IAudioBackend& AudioDevice::Backend() {
    DeviceState& state = State();
    if (!state.backend) state.backend = std::make_unique<NullAudioBackend>();
    return *state.backend;
}

void AudioDevice::Update(float unscaledDelta) {
    // The backend advances first, so a one-shot that ends in this step is freed in the same call.
    Backend().Update(unscaledDelta);
    for (AudioSource* source : State().sources) source->ReapOneShots();
}

void AudioDevice::Register(AudioSource* source) { State().sources.push_back(source); }

void AudioDevice::Unregister(AudioSource* source) {
    auto& sources = State().sources;
    sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
}

} // namespace engine
