/*
 * Turns pickups and view requests into booster runs on one snake. Both go through
 * TryActivateBooster, which gets the booster from its slot or the factory, starts or lengthens it
 * and plays its sound. A run that times out is reported by the booster's own event, which
 * GetBooster forwards to this processor's event. Injection has to come before Initialize, which
 * uses the collection and factory to fill the slots.
 */
#include "game/Scripts/Core/Gameplay/Boosters/BoostersProcessor.h"

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Scripts/Core/Gameplay/Boosters/BaseBooster.h"
#include "game/Scripts/Core/Gameplay/Boosters/SnakeBoosterConfig.h"
#include "game/Scripts/Core/Gameplay/Pickups/BoosterCollectable.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/assets/AssetReader.h"

namespace game {

void BoosterCollectSoundData::Deserialize(const engine::AssetReader& reader) {
    reader.Read("boosterType", boosterType);
    reader.Read("soundClipType", soundClipType);
}

void BoostersProcessor::InjectDependencies(engine::DiContainer& container) {
    SnakeCollectableProcessor::InjectDependencies(container);
    container.CallConstruct(this, &BoostersProcessor::Construct);
}

void BoostersProcessor::Construct(engine::Optional<Factory> factory, engine::Optional<IAudioPlayer> audioPlayer,
                                  engine::Optional<BoostersCollection> collection) {
    _boosterFactory = factory.Get();
    _audioPlayer = audioPlayer.Get();
    _collection = collection.Get();
}

void BoostersProcessor::Process(BaseCollectable* collectable) {
    if (auto* booster = dynamic_cast<BoosterCollectable*>(collectable)) TryActivateBooster(booster->boosterType, groundBoosterDuration);
}

void BoostersProcessor::Initialize(SnakeController* snake) {
    // Set before the loop, since GetBooster hands this pointer to each booster it makes.
    _snakeController = snake;
    // Made now, while the snake is being spawned, rather than at its first pickup.
    if (_collection) {
        for (const SnakeBoosterConfig* config : _collection->boosters) {
            // A type listed twice is made once: the second call finds the filled slot.
            if (config && config->boosterType != BoosterType::Unknown) GetBooster(config->boosterType);
        }
    }
    if (boosterRequestEvent && _requestToken == 0) {
        _requestToken = boosterRequestEvent->Subscribe([this](const BoosterRequestEventData& data) { OnBoosterRequest(data); });
    }
}

void BoostersProcessor::SetState(bool state) {
    if (state || !_snakeController || _snakeController->IsAlive()) return;
    for (std::size_t index = 0; index < BOOSTER_SLOTS; ++index) {
        BaseBooster* booster = _activeBoosters[index].booster;
        if (!booster || !booster->IsActive()) continue;
        booster->ChangeState(false);
        // ChangeState raises no event; a booster raises its own only when it times out in Tick.
        // Without this line, listeners such as the particle effects would not learn that the run
        // ended.
        OnBoosterDeactivated.Invoke(BoosterTypeOf(index));
    }
}

// The 0 makes RunLength fall back to the config's duration, for a new run and for an extension
// alike.
void BoostersProcessor::OnBoosterRequest(const BoosterRequestEventData& data) { TryActivateBooster(data.boosterType, 0.0f); }

void BoostersProcessor::TryActivateBooster(BoosterType type, float duration) {
    BaseBooster* booster = GetBooster(type);
    if (!booster) return;
    if (booster->IsActive()) {
        booster->AddTime(duration);
    } else {
        // The time goes in before the switch, so activation listeners can read the full TimeLeft.
        booster->SetTime(duration);
        booster->ChangeState(true);
        OnBoosterActivated.Invoke(type);
    }
    PlaySound(type);
}

bool BoostersProcessor::IsBoosterActive(BoosterType type) {
    BaseBooster* booster = GetBooster(type);
    return booster && booster->IsActive();
}

bool BoostersProcessor::IsSpeedBoosterActive() const {
    const BaseBooster* booster = FindBooster(BoosterType::Speed);
    return booster && booster->IsActive();
}

BaseBooster* BoostersProcessor::FindBooster(BoosterType type) const {
    static_assert(BoosterSlotOf(BoosterType::Level) < BOOSTER_SLOTS, "a slot for every booster type");
    // Types run from -1 to 2, so slots run from 0 to 3: Speed (1) is in slot 2. A value below -1
    // wraps to a huge index, which the range check turns into null.
    const std::size_t index = BoosterSlotOf(type);
    return index < BOOSTER_SLOTS ? _activeBoosters[index].booster : nullptr;
}

BaseBooster* BoostersProcessor::GetBooster(BoosterType type) {
    if (BaseBooster* made = FindBooster(type)) return made;
    if (!_boosterFactory || BoosterSlotOf(type) >= BOOSTER_SLOTS) return nullptr;
    BaseBooster* booster = _boosterFactory->Create(type);
    if (!booster) return nullptr;
    booster->Initialize(_snakeController);
    BoosterSlot& slot = _activeBoosters[BoosterSlotOf(type)];
    slot.deactivationToken = booster->OnBoosterDeactivated.Subscribe([this](BoosterType ended) { OnBoosterDeactivated.Invoke(ended); });
    // Lets a booster that is freed first empty its slot, so no dangling pointer stays behind and
    // the next GetBooster makes a new one.
    booster->SetOwnerRelease([this](BaseBooster* freed) { Forget(freed); });
    slot.booster = booster;
    return booster;
}

void BoostersProcessor::Forget(BaseBooster* booster) {
    for (BoosterSlot& slot : _activeBoosters) {
        if (slot.booster != booster) continue;
        // The token is dropped without unsubscribing because the event goes away with the booster.
        slot = BoosterSlot{};
        return;
    }
}

void BoostersProcessor::PlaySound(BoosterType type) {
    if (!_audioPlayer) return;
    for (const BoosterCollectSoundData& sound : boosterCollectSoundDatas) {
        if (sound.boosterType != type) continue;
        _audioPlayer->PlaySound(SoundPlaybackData(sound.soundClipType));
        return;
    }
}

void BoostersProcessor::OnDestroy() {
    for (BoosterSlot& slot : _activeBoosters) {
        if (!slot.booster) continue;
        // The container still owns the booster, which may outlive this processor. Its release
        // callback and event handler both capture this object, so both are removed, and Dispose
        // stops the countdown.
        slot.booster->SetOwnerRelease(nullptr);
        slot.booster->OnBoosterDeactivated.Unsubscribe(slot.deactivationToken);
        slot.booster->Dispose();
        slot = BoosterSlot{};
    }
    if (boosterRequestEvent && _requestToken != 0) boosterRequestEvent->Unsubscribe(_requestToken);
    _requestToken = 0;
}

} // namespace game
