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
    _snakeController = snake;
    // Made now, while the snake is being spawned, rather than at its first pickup.
    if (_collection) {
        for (const SnakeBoosterConfig* config : _collection->boosters) {
            if (config && config->boosterType != BoosterType::Unknown) GetBooster(config->boosterType);
        }
    }
    if (boosterRequestEvent && _requestToken == 0) {
        _requestToken = boosterRequestEvent->Subscribe([this](const BoosterRequestEventData& data) { OnBoosterRequest(data); });
    }
}

void BoostersProcessor::SetState(bool state) {
    if (state || !_snakeController || _snakeController->IsAlive()) return;
    for (const auto& [type, booster] : _activeBoosters) {
        if (!booster->IsActive()) continue;
        booster->ChangeState(false);
        OnBoosterDeactivated.Invoke(type);
    }
}

void BoostersProcessor::OnBoosterRequest(const BoosterRequestEventData& data) { TryActivateBooster(data.boosterType, 0.0f); }

void BoostersProcessor::TryActivateBooster(BoosterType type, float duration) {
    BaseBooster* booster = GetBooster(type);
    if (!booster) return;
    if (booster->IsActive()) {
        booster->AddTime(duration);
    } else {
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
    const auto found = _activeBoosters.find(type);
    return found == _activeBoosters.end() ? nullptr : found->second;
}

BaseBooster* BoostersProcessor::GetBooster(BoosterType type) {
    if (BaseBooster* made = FindBooster(type)) return made;
    if (!_boosterFactory) return nullptr;
    BaseBooster* booster = _boosterFactory->Create(type);
    if (!booster) return nullptr;
    booster->Initialize(_snakeController);
    _deactivationTokens[type] = booster->OnBoosterDeactivated.Subscribe([this](BoosterType ended) { OnBoosterDeactivated.Invoke(ended); });
    booster->SetOwnerRelease([this](BaseBooster* freed) { Forget(freed); });
    _activeBoosters[type] = booster;
    return booster;
}

void BoostersProcessor::Forget(BaseBooster* booster) {
    for (auto it = _activeBoosters.begin(); it != _activeBoosters.end(); ++it) {
        if (it->second != booster) continue;
        _deactivationTokens.erase(it->first);
        _activeBoosters.erase(it);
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
    for (const auto& [type, booster] : _activeBoosters) {
        booster->SetOwnerRelease(nullptr);
        if (const auto token = _deactivationTokens.find(type); token != _deactivationTokens.end()) booster->OnBoosterDeactivated.Unsubscribe(token->second);
        booster->Dispose();
    }
    _activeBoosters.clear();
    _deactivationTokens.clear();
    if (boosterRequestEvent && _requestToken != 0) boosterRequestEvent->Unsubscribe(_requestToken);
    _requestToken = 0;
}

} // namespace game
