/*
 * Turns sound requests into playback on two routes. Construct builds persistent sources for the
 * kinds that need one, seeds the play records and subscribes to events; PlaySound then gates a
 * request, draws a clip and hands it to FadeInAndPlay or PlayOneShot. The routes share little:
 * dedicated playback depends on the _sources map, whose entries hold the resting volume and the
 * current fade, while one-shots need the camera source that AttachCameraSource makes when the
 * active scene changes. Each method that starts or stops a dedicated source kills its running fade
 * first, so two tweens never drive one volume.
 */
#include "game/Components/AudioComponent/Core/AudioComponent.h"

#include "game/Components/AudioComponent/Core/AudioClipConfig.h"
#include "game/Components/AudioComponent/Core/AudioPackConfig.h"
#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"
#include "game/Components/AudioComponent/Core/SoundTypeVariable.h"

#include "engine/assets/AssetReader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"

#include <limits>

namespace game {

namespace {

constexpr const char* MAIN_CAMERA_TAG = "MainCamera";
// The last play time of a kind of the pack that has not played yet.
constexpr double NEVER_PLAYED = -std::numeric_limits<double>::infinity();

// Searches depth first, testing a parent before its children. An inactive or dying object ends the
// search of its whole branch, so a tagged camera below it is not found.
engine::GameObject* FindTagged(engine::GameObject* object) {
    if (!object->activeInHierarchy() || object->IsDestroying()) return nullptr;
    if (object->CompareTag(MAIN_CAMERA_TAG)) return object;
    for (engine::Transform* child : object->transform()->children()) {
        if (engine::GameObject* found = FindTagged(child->gameObject())) return found;
    }
    return nullptr;
}

engine::GameObject* FindMainCamera() {
    engine::World& world = engine::World::Instance();
    std::vector<engine::Scene*> scenes;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) scenes.push_back(engine::SceneManager::GetSceneAt(i));
    scenes.push_back(world.PersistentScene());
    // Scene order decides which camera wins: loaded scenes by index, then the persistent scene,
    // then objects without a scene. A camera in a loaded scene is therefore preferred to one kept
    // across loads.
    scenes.push_back(nullptr); // objects made while no scene was loaded
    for (engine::Scene* scene : scenes) {
        for (engine::GameObject* root : world.RootObjectsOf(scene)) {
            if (engine::GameObject* found = FindTagged(root)) return found;
        }
    }
    return nullptr;
}

// The function-local static is built on first use and handed out by reference, so
// SetMainCameraFinder replaces the finder for every AudioComponent at once.
AudioComponent::CameraFinder& Finder() {
    static AudioComponent::CameraFinder finder = &FindMainCamera;
    return finder;
}

} // namespace

void AudioComponent::SetMainCameraFinder(CameraFinder finder) { Finder() = finder ? std::move(finder) : CameraFinder(&FindMainCamera); }

void AudioComponent::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("audioPackConfig", audioPackConfig);
    reader.ReadRef("playSoundEvent", playSoundEvent);
    reader.ReadRef("stopSoundEvent", stopSoundEvent);
    reader.Read("limitSoundsPerSecond", limitSoundsPerSecond);
    reader.Read("soundsPerSecond", soundsPerSecond);
}

void AudioComponent::Construct() {
    // A repeated Construct first drops the old subscriptions; otherwise each event would be
    // handled twice and one request would play two sounds.
    if (_constructed) Dispose();
    _constructed = true;
    if (!audioPackConfig) {
        engine::Log::Error("[AudioComponent] No audio pack: every sound is off");
    } else {
        // The sources must exist before CheckMute runs, because it only walks _sources; in the
        // opposite order new sources would start without their mute applied.
        PrepareDedicatedSources();
        PrepareSoundRecords();
        CheckMute(SoundType::SFX);
        CheckMute(SoundType::Music);
    }
    if (playSoundEvent) {
        const auto token = playSoundEvent->Subscribe([this](const SoundPlaybackData& request) { PlaySound(request); });
        // The closure keeps the event and token it subscribed with, so Dispose removes the right
        // subscription even if the public event field is changed later.
        _unsubscribes.push_back([event = playSoundEvent, token] { event->Unsubscribe(token); });
    }
    if (stopSoundEvent) {
        const auto token = stopSoundEvent->Subscribe([this](const SoundPlaybackData& request) { StopSound(request); });
        _unsubscribes.push_back([event = stopSoundEvent, token] { event->Unsubscribe(token); });
    }
    if (audioPackConfig) {
        for (SoundTypeVariable* variable : audioPackConfig->soundTypeVariables) {
            if (!variable) continue;
            // The handler ignores the new value and reapplies both types, since CheckMute reads
            // the current switch state from the pack anyway.
            const auto token = variable->OnValueChanged.Subscribe([this](const std::shared_ptr<SoundTypeData>&) {
                CheckMute(SoundType::Music);
                CheckMute(SoundType::SFX);
            });
            _unsubscribes.push_back([variable, token] { variable->OnValueChanged.Unsubscribe(token); });
        }
    }
    const auto sceneToken = engine::SceneManager::activeSceneChanged().Subscribe([this](engine::Scene*, engine::Scene*) { AttachCameraSource(); });
    _unsubscribes.push_back([sceneToken] { engine::SceneManager::activeSceneChanged().Unsubscribe(sceneToken); });
    engine::Log::Info("[AudioComponent] Constructed");
}

// The dedicated sources and their map entries stay in place, so a later Construct finds the live
// ones and reuses them. Only subscriptions and fades end here.
void AudioComponent::Dispose() {
    for (auto& unsubscribe : _unsubscribes) unsubscribe();
    _unsubscribes.clear();
    for (auto& [config, dedicated] : _sources) {
        if (dedicated.fade) dedicated.fade->Kill();
        dedicated.fade.reset();
    }
    _constructed = false;
}

void AudioComponent::PrepareDedicatedSources() {
    for (const AudioClipConfig* config : audioPackConfig->audioClipConfigs) {
        if (!config || !config->needSeparatedSource || config->audioClips.empty()) continue;
        // An entry whose source has been destroyed does not count as existing: the code goes on to
        // build a new source and overwrites the entry.
        if (Dedicated* existing = DedicatedOf(config); existing && existing->source.IsAlive()) continue;
        const AudioClipProperties& first = config->audioClips.front();
        engine::GameObject* object = engine::GameObject::Create("AudioSource for " + EnumName(config->soundClipType) + " ");
        // The object must outlive scene loads, or music would be cut off at each scene change and
        // the entry would lose its source.
        engine::GameObject::DontDestroyOnLoad(object);
        auto* source = object->AddComponent<engine::AudioSource>();
        source->SetClip(first.clip);
        source->SetVolume(first.volume);
        source->SetPitch(engine::Random::Range(first.pitch.x, first.pitch.y));
        source->SetLoop(config->looped);
        source->SetPlayOnAwake(false);
        source->Stop();
        // The resting volume is read back from the source rather than taken from the
        // configuration, so later fades aim at the value the source really holds.
        _sources[config] = Dedicated{engine::Ref<engine::AudioSource>(source), source->volume(), nullptr};
    }
}

void AudioComponent::PrepareSoundRecords() {
    // Every kind of the pack has its records before it first plays: a first sound in the middle of
    // play adds nothing to the maps.
    for (const AudioClipConfig* config : audioPackConfig->audioClipConfigs) {
        if (!config) continue;
        // try_emplace leaves an existing record alone, so a second Construct keeps play times and
        // last clips, and two configurations of one kind share a single record.
        _soundsDict.try_emplace(config->soundClipType, NEVER_PLAYED);
        _soundsLastPlayDict.try_emplace(config->soundClipType, nullptr);
    }
}

AudioComponent::Dedicated* AudioComponent::DedicatedOf(const AudioClipConfig* config) {
    auto it = _sources.find(config);
    return it == _sources.end() ? nullptr : &it->second;
}

engine::AudioSource* AudioComponent::DedicatedSource(const AudioClipConfig* config) const {
    auto it = _sources.find(config);
    return it == _sources.end() ? nullptr : it->second.source.Get();
}

engine::AudioSource* AudioComponent::CameraAudioSource() const { return _cameraAudioSource.Get(); }

// Without a camera the previous reference is kept. It reads as null once its source is destroyed,
// and PlayOneShot then logs a warning instead of playing.
void AudioComponent::AttachCameraSource() {
    engine::GameObject* camera = Finder() ? Finder()() : nullptr;
    if (!camera) return;
    _cameraAudioSource = engine::Ref<engine::AudioSource>(camera->AddComponent<engine::AudioSource>());
}

void AudioComponent::CheckMute(SoundType type) {
    if (!audioPackConfig) return;
    for (auto& [config, dedicated] : _sources) {
        engine::AudioSource* source = dedicated.source.Get();
        if (!source || config->soundType != type) continue;
        // The switch is looked up through the kind, so the pack's first configuration of that kind
        // decides, the same answer PlaySound gets for a request.
        source->SetMute(!audioPackConfig->IsSoundTypeActive(config->soundClipType));
    }
}

// This changes the switch that later requests are checked against, but does not touch sources
// already playing; CheckMute carries the new state over to them.
void AudioComponent::SetMute(SoundType type, bool muted) {
    if (audioPackConfig) audioPackConfig->SetMute(type, muted);
}

bool AudioComponent::PassesRateCheck(SoundClipType type) {
    auto it = _soundsDict.find(type);
    if (it == _soundsDict.end() || it->second == NEVER_PLAYED) {
        _soundsDict[type] = 0.0;
        return true;
    }
    if (!limitSoundsPerSecond) return true;
    // The gap must be strictly longer than the interval: with soundsPerSecond at 10 it is 0.1 s,
    // so a request 0.05 s after the last accepted one is dropped and one after 0.2 s passes.
    return engine::Time::time() - it->second > 1.0 / static_cast<double>(soundsPerSecond);
}

const AudioClipProperties* AudioComponent::ChooseClip(const AudioClipConfig& config, SoundClipType type, bool notSameAsPrevious) {
    const auto& clips = config.audioClips;
    if (clips.empty()) return nullptr;
    // This early return also protects the redraw loop below: with a single clip that was played
    // last, the loop could never find a different one.
    if (clips.size() == 1) return &clips.front();
    const int count = static_cast<int>(clips.size());
    const AudioClipProperties* chosen = &clips[static_cast<std::size_t>(engine::Random::Range(0, count))];
    if (notSameAsPrevious) {
        auto last = _soundsLastPlayDict.find(type);
        // Clips are compared by address within the configuration's vector. With three clips and
        // the second played last, drawing the second again repeats the draw until the first or
        // third comes up.
        while (last != _soundsLastPlayDict.end() && chosen == last->second) {
            chosen = &clips[static_cast<std::size_t>(engine::Random::Range(0, count))];
        }
    }
    _soundsLastPlayDict[type] = chosen;
    return chosen;
}

void AudioComponent::PlaySound(const SoundPlaybackData& request) {
    if (!audioPackConfig) return;
    const SoundClipType type = request.soundClipType;
    if (!request.forcePlay && !(audioPackConfig->IsSoundTypeActive(type) && PassesRateCheck(type))) return;
    // The time is stamped for forced requests too, and before a clip is found, so these also delay
    // the next unforced request of the kind.
    _soundsDict[type] = engine::Time::time();

    const AudioClipConfig* config = audioPackConfig->GetAudioClipConfig(type);
    const AudioClipProperties* clip = config ? ChooseClip(*config, type, request.notSameAsPrevious) : nullptr;
    // An override replaces the configuration and clip only. The switch, rate limit and time stamp
    // above still belong to the request's kind, and this draw neither checks nor records the last
    // clip.
    if (request.audioClipConfig) {
        config = request.audioClipConfig;
        const auto& clips = config->audioClips;
        clip = clips.empty() ? nullptr : &clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    }
    if (!config || !clip) return;
    // A dedicated source plays the clip, pitch and resting volume it already holds; the request's
    // volume, pitch and delay apply to one-shots only.
    if (config->needSeparatedSource) {
        FadeInAndPlay(*config);
        return;
    }
    PlayOneShot(*clip, request);
}

void AudioComponent::FadeInAndPlay(const AudioClipConfig& config) {
    Dedicated* dedicated = DedicatedOf(&config);
    engine::AudioSource* source = dedicated ? dedicated->source.Get() : nullptr;
    // A configuration that was not in the pack when the sources were prepared has no entry, so
    // nothing plays.
    if (!source) return;
    // The fade always rises to the volume the source is meant to play at: a second request during
    // a fade-in must not take the half-faded volume it reads as its target.
    const float target = dedicated->volume;
    if (dedicated->fade) dedicated->fade->Kill();
    source->SetVolume(0.0f);
    source->Play();
    if (config.fadeInDuration <= 0.0f) {
        source->SetVolume(target);
        dedicated->fade.reset();
        return;
    }
    // The tween callbacks hold a Ref instead of a raw pointer because the source may be destroyed
    // during the fade. For a resting volume of 0.8 and a duration of 2 s, the linear rise passes
    // 0.4 after 1 s.
    engine::Ref<engine::AudioSource> ref(source);
    auto fade = engine::Tweens::To([ref] { return ref ? ref->volume() : 0.0f; },
                                   [ref](const float& volume) {
                                       if (ref) ref->SetVolume(volume);
                                   },
                                   target, config.fadeInDuration);
    fade->SetEase(engine::Ease::Linear).SetLink(source->gameObject()).OnComplete([ref, target] {
        if (ref) ref->SetVolume(target);
    });
    dedicated->fade = fade;
}

void AudioComponent::PlayOneShot(const AudioClipProperties& clip, const SoundPlaybackData& request) {
    engine::AudioSource* camera = _cameraAudioSource.Get();
    if (!camera) {
        engine::Log::Warning("Camera audio source is not created");
        return;
    }
    // Zero counts as a given value, so a request with volume 0 plays silently instead of using the
    // clip's volume.
    const float volume = request.volume >= 0.0f ? request.volume : clip.volume;
    const float pitch = request.pitch >= 0.0f ? request.pitch : engine::Random::Range(clip.pitch.x, clip.pitch.y);
    // Volume and pitch are fixed at request time, but the source is looked up when the sound
    // plays, so a delayed sound uses the camera source current at that moment.
    auto play = [this, clipData = clip.clip, volume, pitch] {
        engine::AudioSource* source = _cameraAudioSource.Get();
        if (!source) return;
        source->SetVolume(volume);
        source->SetPitch(pitch);
        source->PlayOneShot(clipData);
    };
    if (request.delay > 0.0f) {
        // The delay is in seconds, waited on real time like every sound.
        engine::Tweens::DelayedCall(request.delay, play, true);
        return;
    }
    play();
}

void AudioComponent::StopSound(const SoundPlaybackData& request) {
    if (!audioPackConfig) return;
    const AudioClipConfig* config = audioPackConfig->GetAudioClipConfig(request.soundClipType);
    // A null configuration is harmless here: null is never stored as a key, so the lookup finds no
    // entry.
    Dedicated* dedicated = DedicatedOf(config);
    if (!dedicated) return;
    if (dedicated->fade) dedicated->fade->Kill();
    if (engine::AudioSource* source = dedicated->source.Get()) source->Stop();
}

void AudioComponent::FadeOutAndStop(SoundClipType type) {
    if (!audioPackConfig) return;
    Dedicated* dedicated = DedicatedOf(audioPackConfig->GetAudioClipConfig(type));
    engine::AudioSource* source = dedicated ? dedicated->source.Get() : nullptr;
    if (!source) return;
    if (dedicated->fade) dedicated->fade->Kill();
    const float restore = dedicated->volume;
    engine::Ref<engine::AudioSource> ref(source);
    auto fade = engine::Tweens::To([ref] { return ref ? ref->volume() : 0.0f; },
                                   [ref](const float& volume) {
                                       if (ref) ref->SetVolume(volume);
                                   },
                                   0.0f, FADE_OUT_DURATION);
    fade->SetEase(engine::Ease::Linear).SetLink(source->gameObject()).OnComplete([ref, restore] {
        if (!ref) return;
        // Stopping comes before restoring the volume, or the sound would jump back to full level
        // for a moment at the end of the fade.
        ref->Stop();
        ref->SetVolume(restore);
    });
    dedicated->fade = fade;
}

void AudioComponent::SetVolumeAndPitch(SoundClipType type, float volume, float pitch) {
    if (!audioPackConfig) return;
    Dedicated* dedicated = DedicatedOf(audioPackConfig->GetAudioClipConfig(type));
    engine::AudioSource* source = dedicated ? dedicated->source.Get() : nullptr;
    if (!source) return;
    // A running fade would overwrite the new volume on its next step, so it ends first.
    if (dedicated->fade) dedicated->fade->Kill();
    source->SetVolume(volume);
    source->SetPitch(pitch);
    dedicated->volume = source->volume();
}

} // namespace game
