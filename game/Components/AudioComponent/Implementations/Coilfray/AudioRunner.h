#pragma once

#include "game/Components/AudioComponent/Core/SoundClipType.h"
#include "game/Components/Updater/UpdateCallbackList.h"
#include "game/Components/Updater/UpdaterType.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/InjectArgs.h"
#include "engine/signals/GameEvent.h"
#include "engine/signals/Variable.h"

#include <cstdint>

namespace game {

class AssetDeathEvent;
class CurvedValue;
class IAudioPlayer;
class IUpdater;

// The game's sound reactions: a kill sound when the player's kill count changes, the lose sound
// when the player's snake dies, and the eating sound whose pitch climbs along a curved value while
// pieces are eaten in quick succession (the count stops at the curve's inRange.y and is reset by
// the round updater after a pause).
// Fields: "killCountVariable", "localPlayerDeathEvent", "eatenEvent", "eatSoundClipType",
// "eatPieceCountDecreaseDelay", "pitchChangeOnEatCurve".
class AudioRunner : public engine::Asset, public engine::IDisposable {
public:
    engine::IntVariable* killCountVariable = nullptr;
    AssetDeathEvent* localPlayerDeathEvent = nullptr;
    engine::VoidEvent* eatenEvent = nullptr;
    SoundClipType eatSoundClipType = SoundClipType::Eat;
    float eatPieceCountDecreaseDelay = 0.1f;
    CurvedValue* pitchChangeOnEatCurve = nullptr;

    // Injection: keeps the player and the round updater (bound with the id UpdaterType::OnlyRound)
    // and subscribes to the kill count, the death event, the eaten event and the updater's ticks.
    // Without the updater it logs a warning and the count never drops back.
    void Construct(IAudioPlayer* audioPlayer, engine::Optional<IUpdater, UpdaterType::OnlyRound> updater);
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
    IUpdater* _updater = nullptr;
    engine::Ref<engine::Object> _updaterLifetime;
    bool _updaterIsSceneObject = false;
    engine::SubscriptionToken _killToken = 0;
    engine::SubscriptionToken _deathToken = 0;
    engine::SubscriptionToken _eatenToken = 0;
    UpdateCallbackList::Token _frameToken = 0;
};

} // namespace game
