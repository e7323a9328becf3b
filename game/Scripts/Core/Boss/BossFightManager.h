#pragma once

#include "game/Scripts/Helpers/FxManager/FxEnum.h"

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"

#include <memory>
#include <string>

namespace engine {
class Sequence;
}

namespace game {

class BossConfig;
class BossFightConfig;
class BossFightSnake;
class CategoryInstance;
class FollowCamera;
class FollowCameraFraming;
class IAudioPlayer;
class IGetLocationConfig;
class IPassComponent;

// Runs the boss duel of a won level: lays out the player's snake and the location's boss facing
// each other, starts them after the start delay and turns the camera, follows the winner once a
// head is eaten, and when the loser has no part left reports the level completed and, after the
// result delay (unscaled time), enters the result state (battle pass complete) or the battle-pass
// state. The higher score wins; the player wins a tie. The head reaction and the continuation
// happen once each.
class BossFightManager : public engine::Component {
public:
    // Injection: the base's, then Construct with its dependencies resolved.
    void InjectDependencies(engine::DiContainer& container) override;

    // Prefab of the BossFightSnake object made for each side.
    std::string snakeTemplate;
    FollowCamera* virtualCamera = nullptr;
    // The player's selected snake skin.
    CategoryInstance* categoriesInstance = nullptr;
    FxEnum snakeHeadsHitEffect = FxEnum::BossFightVFX;

    // Injection: the current location's boss and the camera's starting framing (nothing of the
    // camera without one). The audio player may be absent.
    void Construct(IGetLocationConfig* locationConfigGetter, BossFightConfig* bossFightConfig, engine::Optional<IAudioPlayer> audioPlayer,
                   engine::Optional<IPassComponent> passComponent);

    // Starts both snakes and the camera's turn (the start delay calls it).
    void StartMoving();

    BossFightSnake* LocalSnake() const { return _localSnake; }
    BossFightSnake* BotSnake() const { return _botSnake; }
    const BossConfig* Boss() const { return _bossConfig; }
    bool IsHeadEaten() const { return _isHeadEaten; }
    bool IsResultStateEntered() const { return _isResultStateEntered; }

protected:
    // Tie rule, the two snakes, the delayed start. Without a config or a boss the duel is skipped
    // (logged) and the continuation runs at once.
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    BossFightSnake* SpawnSnake(const engine::Vector3& position, float yaw);
    void OnHeadEaten();
    void OnSnakeDestroyed();
    void ContinueToResult();
    void EnterNextState();
    engine::Routine StartMovingAfter(float seconds);
    engine::Routine CameraAnimation();
    void SetCameraPose(float pitch, float yaw, float distance);

    BossFightSnake* _localSnake = nullptr;
    BossFightSnake* _botSnake = nullptr;
    BossFightConfig* _bossFightConfig = nullptr;
    IGetLocationConfig* _locationConfigGetter = nullptr;
    BossConfig* _bossConfig = nullptr;
    FollowCameraFraming* _cameraFraming = nullptr;
    IAudioPlayer* _audioPlayer = nullptr;
    IPassComponent* _passComponent = nullptr;
    bool _isHeadEaten = false;
    bool _isResultStateEntered = false;
    bool _continued = false;
    std::shared_ptr<engine::Sequence> _resultCall;
};

} // namespace game
