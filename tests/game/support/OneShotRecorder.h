#pragma once

#include "game/Components/AudioComponent/Core/AudioComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/di/SceneContext.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// What the player hears of the game's sound effects: the clip of every one-shot that starts on
// the sound player's camera source, noted after each frame it is told about.
class OneShotRecorder {
public:
    // Notes the one-shots that started since the last call.
    void Note() {
        auto* audio = engine::ProjectContext::Container().TryResolve<game::AudioComponent>();
        engine::AudioSource* source = audio ? audio->CameraAudioSource() : nullptr;
        if (!source) return;
        auto& backend = static_cast<engine::NullAudioBackend&>(engine::AudioDevice::Backend());
        // The backend hands a finished one-shot's voice to a later one: a voice is new when it was
        // not playing at the last note.
        std::set<engine::VoiceId> playing;
        for (std::size_t k = 0; k < source->ActiveOneShots(); ++k) {
            const engine::VoiceId voice = source->OneShotVoice(k);
            playing.insert(voice);
            if (_playing.count(voice) > 0) continue;
            if (const engine::AudioClip* clip = backend.Clip(voice)) heard.push_back(clip->name());
        }
        _playing = std::move(playing);
    }

    bool Heard(const std::string& clip) const { return std::find(heard.begin(), heard.end(), clip) != heard.end(); }

    std::vector<std::string> heard;

private:
    std::set<engine::VoiceId> _playing;
};

} // namespace testsupport
