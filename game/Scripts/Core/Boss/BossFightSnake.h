#pragma once

#include "game/Components/AudioComponent/Core/SoundClipType.h"

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"
#include "engine/tween/Ease.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Tween;
class Transform;
} // namespace engine

namespace game {

class BossFightBodyPart;
class BossFightHead;
class PlaySoundEvent;
class SnakeSkinConfig;

// A snake of the boss duel: a row of part objects (head first, then the middle parts, then the
// tail) under this object, which moves straight ahead once started. It eats the parts of a
// lower-scored snake that its head touches, and loses its own parts to a higher-scored one.
class BossFightSnake : public engine::Component {
public:
    static constexpr float PART_SHRINK_DURATION = 0.3f;

    // The last part has been eaten.
    engine::Signal<> OnSnakeDestroyed;
    // The head has been eaten.
    engine::Signal<> OnHeadEaten;

    PlaySoundEvent* playSoundEvent = nullptr;
    SoundClipType eatenSound = SoundClipType::Eat_Enemy;
    // Prefab names of the parts; the head's root carries a BossFightHead.
    std::string headTemplate;
    std::string middleTemplate;
    std::string tailTemplate;
    // Every part whose place in the row (head = 1) is a multiple of this uses a random skin
    // variant; 0 or less: none does.
    int randomPartFrequency = 4;
    float targetMoveSpeed = 10.0f;
    float accelerationDuration = 1.0f;
    engine::Ease accelerationEase = engine::Ease::InSine;
    engine::Ease decelerationEase = engine::Ease::OutSine;
    float decelerationDuration = 0.5f;
    // Head first; a part leaves the list when it is eaten.
    std::vector<BossFightBodyPart*> bodyParts;

    // Builds the row at this object's place, facing its forward: the head at this place, then
    // `piecesCount` middle parts and the tail, each a part's length behind the one before, all of
    // uniform scale `scale`. This object itself ends one head length behind the head. Call once;
    // a template that cannot be made is logged and left out.
    void Initialize(SnakeSkinConfig* skinConfig, int nutrition, int piecesCount, float scale, int evolutionIndex);
    // Speeds up from 0 to targetMoveSpeed over accelerationDuration.
    void StartMoving();
    // Slows down to 0 over decelerationDuration.
    void StopMoving();
    // Takes `part` from this snake: it leaves the list, plays its eaten effect, shrinks away and
    // is destroyed; then OnSnakeDestroyed when no part is left, OnHeadEaten when it was the head,
    // and the eaten sound. A part not in the list is ignored.
    void LosePart(BossFightBodyPart* part);

    int Nutrition() const { return _nutrition; }
    // The centre of the first part, or this object's transform once no part is left.
    engine::Transform* FollowingTarget() const;
    // The first part's local x scale (1 once no part is left).
    float Scale() const;
    float CurrentMoveSpeed() const { return _currentMoveSpeed; }
    bool CanMove() const { return _canMove; }
    BossFightHead* Head() const { return _head; }

protected:
    void Update() override;

private:
    BossFightBodyPart* SpawnPart(const std::string& templateName, const engine::Vector3& position, SnakeSkinConfig* skin, float scale,
                                 int evolutionIndex);
    // The head has touched `part` of another snake.
    void OnEatBodyPart(BossFightBodyPart* part);
    void SpawnEatenEffect(const BossFightBodyPart& part) const;
    void TweenSpeed(float target, float duration, engine::Ease ease);

    bool _canMove = false;
    float _currentMoveSpeed = 0.0f;
    int _nutrition = 0;
    std::shared_ptr<engine::Tween> _accelerationTween;
    std::shared_ptr<engine::Tween> _decelerationTween;
    BossFightHead* _head = nullptr;
};

} // namespace game
