#pragma once

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Components/AudioComponent/Core/SoundClipType.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/signals/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
class Tween;
} // namespace engine

namespace game {

class AudioClipConfig;
class AudioPackConfig;
class PlaySoundEvent;
struct AudioClipProperties;

// The game's sound player: a configuration asset bound once per run by its installer. A request
// names a kind; the kind's sound type must be switched on and the kind not asked for too often
// (unless forced); one of the kind's clips is drawn and played once on the shared source on the
// main camera, or on the kind's own persistent source (music, loops) with a fade-in.
// Fields: "audioPackConfig", "playSoundEvent", "stopSoundEvent", "limitSoundsPerSecond", "soundsPerSecond".
class AudioComponent : public engine::Asset, public IAudioPlayer, public engine::IDisposable {
public:
    using CameraFinder = std::function<engine::GameObject*()>;

    AudioPackConfig* audioPackConfig = nullptr;
    PlaySoundEvent* playSoundEvent = nullptr;
    PlaySoundEvent* stopSoundEvent = nullptr;
    bool limitSoundsPerSecond = false;
    float soundsPerSecond = 10.0f;

    // Seconds FadeOutAndStop takes.
    static constexpr float FADE_OUT_DURATION = 0.5f;

    // Injection: makes the dedicated sources (once per configuration), applies the SFX then Music
    // mutes, subscribes to its events, the switches and scene changes, logs "[AudioComponent] Constructed".
    void Construct();
    // Removes every subscription Construct made.
    void Dispose() override;

    void PlaySound(const SoundPlaybackData& request) override;
    void StopSound(const SoundPlaybackData& request) override;
    // Sets the first switch variable of the type in place (see AudioPackConfig::SetMute).
    void SetMute(SoundType type, bool muted);
    // Fades the kind's dedicated source to silence over FADE_OUT_DURATION, stops it and gives it
    // back its volume; nothing for a kind without one.
    void FadeOutAndStop(SoundClipType type);
    // Sets the volume (which also becomes the volume its fades go to) and pitch of the kind's
    // dedicated source, when it has one.
    void SetVolumeAndPitch(SoundClipType type, float volume, float pitch);

    // Mutes every dedicated source of the type whose kind is switched off, unmutes the others.
    void CheckMute(SoundType type);

    // Where the shared one-shot source goes at each active-scene change: the finder's object
    // (default: the first active object tagged "MainCamera" in the loaded scenes). Null resets it.
    static void SetMainCameraFinder(CameraFinder finder);

    // The shared one-shot source (null before one was made or after its camera went away).
    engine::AudioSource* CameraAudioSource() const;
    // The dedicated source of the configuration, or null.
    engine::AudioSource* DedicatedSource(const AudioClipConfig* config) const;

    void Deserialize(const engine::AssetReader& reader) override;

private:
    struct Dedicated {
        engine::Ref<engine::AudioSource> source;
        float volume = 1.0f; // the volume it plays at; fades rise to it
        std::shared_ptr<engine::Tween> fade;
    };

    void PrepareDedicatedSources();
    // A record of "never played" and "no clip yet" for every kind of the pack.
    void PrepareSoundRecords();
    void AttachCameraSource();
    // The first request of a kind records time 0 and passes.
    bool PassesRateCheck(SoundClipType type);
    const AudioClipProperties* ChooseClip(const AudioClipConfig& config, SoundClipType type, bool notSameAsPrevious);
    void FadeInAndPlay(const AudioClipConfig& config);
    void PlayOneShot(const AudioClipProperties& clip, const SoundPlaybackData& request);
    Dedicated* DedicatedOf(const AudioClipConfig* config);

    engine::Ref<engine::AudioSource> _cameraAudioSource;
    std::map<SoundClipType, double> _soundsDict;
    std::map<SoundClipType, const AudioClipProperties*> _soundsLastPlayDict;
    std::map<const AudioClipConfig*, Dedicated> _sources;

    std::vector<std::function<void()>> _unsubscribes;
    bool _constructed = false;
};

} // namespace game
