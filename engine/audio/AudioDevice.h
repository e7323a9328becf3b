#pragma once

#include "engine/audio/IAudioBackend.h"

#include <memory>

namespace engine {

class AudioSource;

// The one audio backend of the run and the list of live sources. Until Start (or UseBackend)
// the null backend answers, so sources work in any test without set-up.
class AudioDevice {
public:
    // Opens the OpenAL device when `wantDevice`; with no device (or when not wanted) uses the null
    // backend, logging once per run that the game runs silent. Returns true when sound is audible.
    static bool Start(bool wantDevice);
    // Replaces the backend (tests); every source drops its voices and plays on the new one.
    static void UseBackend(std::unique_ptr<IAudioBackend> backend);
    // Back to a fresh null backend; closes the device.
    static void Stop();

    // The current backend (a null backend when none was chosen).
    static IAudioBackend& Backend();
    static bool IsAudible() { return Backend().IsAudible(); }

    // Once per frame: advances the backend and frees the voices of finished one-shots.
    static void Update(float unscaledDelta);

private:
    friend class AudioSource;
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
};

} // namespace engine
