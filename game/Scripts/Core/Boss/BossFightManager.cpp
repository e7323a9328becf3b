/*
 * Drives the duel from injection to the next game state. Construct must run before Start, since it
 * finds the boss and config that Start needs; Start then builds both snakes and schedules
 * StartMoving. From there the snakes' signals lead: a lost head moves the camera to the winner,
 * and a snake without parts stops both and goes on to ContinueToResult, which waits and calls
 * EnterNextState. Three flags keep the head reaction, the continuation and the state entry from
 * running twice.
 */
#include "game/Scripts/Core/Boss/BossFightManager.h"

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Scripts/Configs/Locations/IGetLocationConfig.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Boss/BossConfig.h"
#include "game/Scripts/Core/Boss/BossFightConfig.h"
#include "game/Scripts/Core/Boss/BossFightSnake.h"
#include "game/Scripts/Core/Gameplay/Camera/FollowCamera.h"
#include "game/Scripts/Core/Shop/CategoryInstance.h"
#include "game/Scripts/Helpers/FxManager/FXManager.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/WexoToolKit/Runtime/Core/AnalyticsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Prefab.h"
#include "engine/signals/Variable.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

constexpr float HIT_EFFECT_HEIGHT = 0.01f;

// The value of t is not clamped here: for the range (30, 22), 0.5 gives 26 and 1.25 gives 20, past
// the end. Callers clamp where overshoot is unwanted.
float Lerp(const engine::Vector2& range, float t) { return range.x + (range.y - range.x) * t; }

} // namespace

void BossFightManager::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    container.CallConstruct(this, &BossFightManager::Construct);
}

void BossFightManager::Construct(IGetLocationConfig* locationConfigGetter, BossFightConfig* bossFightConfig,
                                 engine::Optional<IAudioPlayer> audioPlayer, engine::Optional<IPassComponent> passComponent) {
    _locationConfigGetter = locationConfigGetter;
    _bossFightConfig = bossFightConfig;
    _audioPlayer = audioPlayer.Get();
    _passComponent = passComponent.Get();
    LocationConfig* location = _locationConfigGetter ? _locationConfigGetter->GetCurrentLocation() : nullptr;
    // A missing location or boss is not an error yet; it leaves null here, and Start reports it
    // and skips the duel.
    _bossConfig = location ? location->bossConfig : nullptr;
    _cameraFraming = virtualCamera ? virtualCamera->gameObject()->GetComponent<FollowCameraFraming>() : nullptr;
    // The camera takes the x ends of the ranges now, so the start delay is already seen from the
    // turn's starting pose.
    if (_bossFightConfig) SetCameraPose(_bossFightConfig->cameraPitchRange.x, _bossFightConfig->cameraYawRange.x, _bossFightConfig->cameraDistanceRange.x);
}

void BossFightManager::Start() {
    if (!_bossFightConfig || !_bossConfig) {
        engine::Log::Error("[BossFightManager] {0}; the duel is skipped", !_bossFightConfig ? "No BossFightConfig" : "The current location has no boss");
        ContinueToResult();
        return;
    }
    const int bossScore = _bossConfig->nutritionScore;
    // The player wins a tie.
    if (engine::IntVariable* nutrition = _bossFightConfig->localSnakeNutrition; nutrition && nutrition->Value() == bossScore) {
        // A snake eats only parts of a strictly lower score, so with equal scores neither could
        // eat and the duel would not end. With 50 against 50 the player's stored score becomes 51.
        // This must come before the score is read below, and OnHeadEaten later reads the same
        // raised value.
        nutrition->SetValue(bossScore + 1);
    }

    const float d = _bossFightConfig->distanceBetweenSnakes;
    const engine::Vector3 forward = engine::Vector3::forward();
    // With a distance of 24 the player stands at -12 and the boss at +12 along world forward. The
    // boss's yaw of 180 turns it towards the player.
    _localSnake = SpawnSnake(forward * (-d / 2.0f), 0.0f);
    _botSnake = SpawnSnake(forward * (d / 2.0f), 180.0f);
    if (_localSnake) {
        // The selection is a general category value; if it is not a snake skin the cast gives
        // null, and that is what the snake receives.
        auto* selected = categoriesInstance ? dynamic_cast<SnakeSkinConfig*>(categoriesInstance->Value()) : nullptr;
        const int score = _bossFightConfig->localSnakeNutrition ? _bossFightConfig->localSnakeNutrition->Value() : 0;
        const int pieces = _bossFightConfig->localSnakePiecesCount ? _bossFightConfig->localSnakePiecesCount->Value() : 0;
        const int stage = _bossFightConfig->localSnakeEvolutionIndex ? _bossFightConfig->localSnakeEvolutionIndex->Value() : 0;
        _localSnake->Initialize(selected, score, pieces, _bossFightConfig->ScaleFor(score), stage);
    }
    if (_botSnake) {
        _botSnake->Initialize(_bossConfig->snakeSkinConfig, bossScore, _bossFightConfig->bossSnakePiecesCount, _bossFightConfig->ScaleFor(bossScore), 0);
    }
    // Set after Initialize, because a snake without parts offers its own root as the target
    // instead of the centre of its head.
    if (virtualCamera && _localSnake) virtualCamera->follow = _localSnake->FollowingTarget();
    StartRoutine(StartMovingAfter(_bossFightConfig->startDelay));
}

BossFightSnake* BossFightManager::SpawnSnake(const engine::Vector3& position, float yaw) {
    engine::GameObject* object = engine::Prefab::Exists(snakeTemplate) ? engine::Prefab::Instantiate(snakeTemplate, transform()) : nullptr;
    auto* snake = object ? object->GetComponent<BossFightSnake>() : nullptr;
    if (!snake) {
        engine::Log::Error("[BossFightManager] The snake template '{0}' could not be made", snakeTemplate);
        // The prefab may exist yet carry no BossFightSnake; the object just made is then removed
        // rather than left in the scene.
        if (object) engine::GameObject::Destroy(object);
        return nullptr;
    }
    // The snake must be placed and turned before its Initialize, which lays out the row from the
    // position and forward it finds.
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    const engine::Ref<BossFightManager> self(this);
    // The handlers hold a Ref and test it, so a signal raised after the manager is gone does
    // nothing.
    snake->OnSnakeDestroyed.Subscribe([self] {
        if (BossFightManager* manager = self.Get()) manager->OnSnakeDestroyed();
    });
    snake->OnHeadEaten.Subscribe([self] {
        if (BossFightManager* manager = self.Get()) manager->OnHeadEaten();
    });
    return snake;
}

engine::Routine BossFightManager::StartMovingAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    StartMoving();
}

void BossFightManager::StartMoving() {
    if (_localSnake) _localSnake->StartMoving();
    if (_botSnake) _botSnake->StartMoving();
    if (_bossFightConfig) StartRoutine(CameraAnimation());
}

engine::Routine BossFightManager::CameraAnimation() {
    const BossFightConfig& config = *_bossFightConfig;
    float elapsed = 0.0f;
    // A duration of 0 skips the loop, which also avoids dividing by zero, and the camera keeps its
    // starting pose.
    while (elapsed < config.cameraRotationDuration) {
        // Time is added before the pose is computed, so the last step reaches or slightly passes t
        // = 1: with a duration of 3, an elapsed 3.01 gives about 1.003. Otherwise the turn would
        // stop just short of its end.
        elapsed += engine::Time::deltaTime();
        const float t = elapsed / config.cameraRotationDuration;
        const float yaw = Lerp(config.cameraYawRange, engine::Mathf::Clamp01(config.yawCurve.Evaluate(t)));
        const float pitch = Lerp(config.cameraPitchRange, engine::Mathf::Clamp01(config.pitchCurve.Evaluate(t)));
        // Left unclamped so that the distance curve can swing beyond either end of its range.
        const float distance = Lerp(config.cameraDistanceRange, config.distanceCurve.Evaluate(t));
        SetCameraPose(pitch, yaw, distance);
        co_await engine::NextFrame{};
    }
}

void BossFightManager::SetCameraPose(float pitch, float yaw, float distance) {
    if (virtualCamera) virtualCamera->rotation = engine::Quaternion::Euler(pitch, yaw, 0.0f);
    if (_cameraFraming) _cameraFraming->cameraDistance = distance;
}

void BossFightManager::OnHeadEaten() {
    if (_isHeadEaten) return;
    _isHeadEaten = true;
    if (!_localSnake || !_botSnake || !_bossConfig || !_bossFightConfig) return;
    if (FXManager* effects = FXManager::Instance()) {
        // The loser's head has already left its list, so its target here is the centre of its next
        // part, or its root if none is left. The midpoint is then dropped almost to the ground.
        engine::Vector3 middle = (_localSnake->FollowingTarget()->position() + _botSnake->FollowingTarget()->position()) * 0.5f;
        middle.y = HIT_EFFECT_HEIGHT;
        effects->SpawnFX(snakeHeadsHitEffect, middle, _botSnake->Scale());
    }
    const int score = _bossFightConfig->localSnakeNutrition ? _bossFightConfig->localSnakeNutrition->Value() : 0;
    // The winner is worked out from the scores, not from whose head was lost. The two agree
    // because a snake loses parts only to a higher score.
    if (score < _bossConfig->nutritionScore) {
        if (virtualCamera) virtualCamera->follow = _botSnake->FollowingTarget();
        if (_audioPlayer) _audioPlayer->PlaySound(SoundPlaybackData(SoundClipType::Lose));
        engine::Log::Info("Bot snake won");
    } else {
        if (virtualCamera) virtualCamera->follow = _localSnake->FollowingTarget();
        engine::Log::Info("Local snake won");
    }
}

void BossFightManager::OnSnakeDestroyed() {
    // Either snake may have raised this; both are slowed down, so the winner does not run on
    // during the result delay.
    if (_localSnake) _localSnake->StopMoving();
    if (_botSnake) _botSnake->StopMoving();
    ContinueToResult();
}

void BossFightManager::ContinueToResult() {
    if (_continued) return;
    _continued = true;
    // The completion is reported at once, before the delay, and also when the duel was skipped.
    if (AnalyticsManager* analytics = WexoToolKit::Instance().analyticsManager()) analytics->SendLevelCompleted();
    else engine::Log::Warning("[BossFightManager] The toolkit has not started; the level completion is not reported");
    const float delay = _bossFightConfig ? _bossFightConfig->resultStateDelay : 0.0f;
    const engine::Ref<BossFightManager> self(this);
    _resultCall = engine::Tweens::DelayedCall(delay, [self] {
        if (BossFightManager* manager = self.Get()) manager->EnterNextState();
    });
    // The link ties the delayed call to this object, so it does not outlive it.
    _resultCall->SetLink(gameObject());
}

void BossFightManager::EnterNextState() {
    if (_isResultStateEntered) return;
    _isResultStateEntered = true;
    const bool passCompleted = _passComponent && _passComponent->IsBattlePassCompleted();
    // Without a pass component the pass counts as not complete, which selects battlePassState.
    // Without a config there is no state to choose, and the error below is logged.
    AssetState* next = !_bossFightConfig ? nullptr : (passCompleted ? _bossFightConfig->resultState : _bossFightConfig->battlePassState);
    if (next) next->Enter();
    else engine::Log::Error("[BossFightManager] No state to enter after the duel");
}

} // namespace game
