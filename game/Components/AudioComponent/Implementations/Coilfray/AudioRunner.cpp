/*
 * Turns game events into play requests and keeps the count that drives the eating pitch. Construct
 * subscribes to the events and to the round updater; OnEaten then raises the count and stamps the
 * time, and OnRoundFrame clears the count once that stamp is old enough. Dispose undoes the
 * subscriptions, and Construct calls it first.
 */
#include "game/Components/AudioComponent/Implementations/Coilfray/AudioRunner.h"

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Components/GameLoop/Events/DeathData.h"
#include "game/Components/Updater/IUpdater.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace game {

void AudioRunner::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("killCountVariable", killCountVariable);
    reader.ReadRef("localPlayerDeathEvent", localPlayerDeathEvent);
    reader.ReadRef("eatenEvent", eatenEvent);
    reader.Read("eatSoundClipType", eatSoundClipType);
    reader.Read("eatPieceCountDecreaseDelay", eatPieceCountDecreaseDelay);
    reader.ReadRef("pitchChangeOnEatCurve", pitchChangeOnEatCurve);
}

void AudioRunner::Construct(IAudioPlayer* audioPlayer, engine::Optional<IUpdater, UpdaterType::OnlyRound> updater) {
    // Drops earlier subscriptions before the updater and tokens are overwritten; otherwise a
    // second injection would play each sound twice and lose the tokens needed to unsubscribe.
    Dispose();
    _audioPlayer = audioPlayer;
    _updater = updater.Get();
    // A scene's updater can be destroyed before the scene's container disposes the runner.
    auto* updaterObject = dynamic_cast<engine::Object*>(_updater);
    // Remembers whether the updater's lifetime can be tracked at all. Without this flag, Dispose
    // could not tell an updater that is no engine object from one that has been destroyed.
    _updaterIsSceneObject = updaterObject != nullptr;
    _updaterLifetime = engine::Ref<engine::Object>(updaterObject);
    if (killCountVariable) {
        _killToken = killCountVariable->OnValueChanged.Subscribe([this](const int&) {
            if (_audioPlayer) _audioPlayer->PlaySound(SoundPlaybackData(SoundClipType::Eat_Enemy));
        });
    }
    if (localPlayerDeathEvent) {
        _deathToken = localPlayerDeathEvent->Subscribe([this](const DeathData&) {
            if (_audioPlayer) _audioPlayer->PlaySound(SoundPlaybackData(SoundClipType::Lose));
        });
    }
    if (eatenEvent) _eatenToken = eatenEvent->Subscribe([this] { OnEaten(); });
    if (_updater) _frameToken = _updater->OnUpdate().Add([this] { OnRoundFrame(); });
    else engine::Log::Warning("[AudioRunner] No round updater: the eating pitch never drops back");
}

void AudioRunner::Dispose() {
    if (killCountVariable && _killToken) killCountVariable->OnValueChanged.Unsubscribe(_killToken);
    if (localPlayerDeathEvent && _deathToken) localPlayerDeathEvent->Unsubscribe(_deathToken);
    if (eatenEvent && _eatenToken) eatenEvent->Unsubscribe(_eatenToken);
    // A destroyed scene updater must not be called, so its token is simply forgotten.
    const bool updaterGone = _updaterIsSceneObject && !_updaterLifetime.IsAlive();
    if (_updater && _frameToken && !updaterGone) _updater->OnUpdate().Remove(_frameToken);
    _killToken = _deathToken = _eatenToken = 0;
    _frameToken = 0;
    _updater = nullptr;
    _updaterLifetime = {};
    _updaterIsSceneObject = false;
}

void AudioRunner::OnEaten() {
    const float top = pitchChangeOnEatCurve ? pitchChangeOnEatCurve->inRange.y : 0.0f;
    // With inRange.y at 5, a count of 4 goes to 5 and the next bite leaves it at 5. Without a
    // curve the top is 0, so the count stays 0 and the request keeps its own pitch.
    _eatenPiecesCount = std::min(std::max(_eatenPiecesCount + 1.0f, 0.0f), top);
    _lastEatenTime = engine::Time::time();
    SoundPlaybackData request(eatSoundClipType);
    if (pitchChangeOnEatCurve) request.pitch = pitchChangeOnEatCurve->GetValue(_eatenPiecesCount);
    if (_audioPlayer) _audioPlayer->PlaySound(request);
}

void AudioRunner::OnRoundFrame() {
    // With a delay of 0.1, a bite at 2.00 still counts at 2.05, but a frame at 2.15 clears the
    // whole run at once, and the next bite starts again at 1.
    if (engine::Time::time() - _lastEatenTime > eatPieceCountDecreaseDelay && _eatenPiecesCount > 0.0f) _eatenPiecesCount = 0.0f;
}

} // namespace game
