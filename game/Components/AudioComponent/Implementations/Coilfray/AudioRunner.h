#pragma once

#include "game/Components/AudioComponent/Core/SoundClipType.h"

#include "engine/assets/Asset.h"
#include "engine/di/IDisposable.h"
#include "engine/di/InjectArgs.h"
#include "engine/signals/GameEvent.h"
#include "engine/signals/Variable.h"

#include <cstdint>

namespace game {

class AudioPitchCurve;
class IAudioPlayer;
class IUpdateCallbacks;

// The game's sound reactions: a kill sound when the player's kill count changes, the lose sound
// when the player's snake dies, and the eating sound whose pitch climbs along a curve while pieces
// are eaten in quick succession (reset by the round updater after a pause).
// Fields: "killCountVariable", "localPlayerDeathEvent", "eatenEvent", "eatSoundClipType",
// "eatPieceCountDecreaseDelay", "pitchChangeOnEatCurve".
class AudioRunner : public engine::Asset, public engine::IDisposable {
public:
    engine::IntVariable* killCountVariable = nullptr;
    engine::VoidEvent* localPlayerDeathEvent = nullptr;
    engine::VoidEvent* eatenEvent = nullptr;
    SoundClipType eatSoundClipType = SoundClipType::Eat;
    float eatPieceCountDecreaseDelay = 0.1f;
    AudioPitchCurve* pitchChangeOnEatCurve = nullptr;

    // Injection: keeps the player and the round updater and subscribes to the kill count, the death
    // event, the eaten event and the round updater's frames.
    void Construct(IAudioPlayer* audioPlayer, engine::Optional<IUpdateCallbacks, "OnlyRound"> updater);
    // Removes the four subscriptions.
    void Dispose() override;

    // Pieces eaten in the current run of quick bites.
    float EatenPiecesCount() const { return _eatenPiecesCount; }

    void Deserialize(const engine::AssetReader& reader) override;

private:
    void OnEaten();
    void OnRoundFrame();

    float _eatenPiecesCount = 0.0f;
    double _lastEatenTime = 0.0;
    IAudioPlayer* _audioPlayer = nullptr;
    IUpdateCallbacks* _updater = nullptr;
    engine::SubscriptionToken _killToken = 0;
    engine::SubscriptionToken _deathToken = 0;
    engine::SubscriptionToken _eatenToken = 0;
    std::uint64_t _frameToken = 0;
};

} // namespace game
