/*
 * Builds a snake as a row of parts under one root, moves it by moving that root, and takes parts
 * away as they are eaten. Tweens write the current speed and Update turns it into motion. When a
 * head reports a touch, the eater compares scores and calls LosePart on the victim, which changes
 * its own list and raises the signals the manager waits for. Initialize has to come first, as it
 * sets the score and the parts that the rest relies on.
 */
#include "game/Scripts/Core/Boss/BossFightSnake.h"

#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"
#include "game/Scripts/Configs/FoodPieceConfig.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Boss/BossFightBodyPart.h"
#include "game/Scripts/Core/Boss/BossFightHead.h"
#include "game/Scripts/Helpers/FxManager/FXManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Gradient.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace game {

void BossFightSnake::Initialize(SnakeSkinConfig* skinConfig, int nutrition, int piecesCount, float scale, int evolutionIndex) {
    _nutrition = nutrition;
    const engine::Vector3 origin = transform()->position();
    // The head is made first so that it is the front of bodyParts, which FollowingTarget and Scale
    // read.
    BossFightBodyPart* headPart = SpawnPart(headTemplate, origin, skinConfig, scale, evolutionIndex);
    // A head template with a plain body part still joins the row, but such a snake shows no score
    // and cannot eat.
    _head = dynamic_cast<BossFightHead*>(headPart);
    if (headPart && !_head) engine::Log::Error("[BossFightSnake] The head template '{0}' has no BossFightHead", headTemplate);
    const engine::Vector3 forward = headPart ? headPart->transform()->forward() : transform()->forward();
    const float headLength = headPart ? headPart->Length() : 0.0f;

    // The root steps back behind the head, which keeps its place at the spawn point: the body
    // starts behind the head rather than inside it.
    transform()->SetPosition(origin - forward * headLength);
    // The head is a child and moved back with the root, so it is returned to the spawn point.
    if (headPart) headPart->transform()->SetPosition(origin);
    if (_head) {
        _head->EatBodyPart.Subscribe([this](BossFightBodyPart* part) { OnEatBodyPart(part); });
        _head->SetNutrition(nutrition);
    }

    // For example, with the spawn point at 0 and a head of length 2, the root and the first middle
    // part are at -2; if that part is 1.5 long, the next is at -3.5. A part that could not be made
    // does not advance p, so it leaves no gap.
    engine::Vector3 p = transform()->position();
    for (int i = 0; i < piecesCount; ++i) {
        BossFightBodyPart* part = SpawnPart(middleTemplate, p, skinConfig, scale, evolutionIndex);
        if (part) p = p - forward * part->Length();
    }
    SpawnPart(tailTemplate, p, skinConfig, scale, evolutionIndex);
}

BossFightBodyPart* BossFightSnake::SpawnPart(const std::string& templateName, const engine::Vector3& position, SnakeSkinConfig* skin,
                                             float scale, int evolutionIndex) {
    engine::GameObject* object = engine::Prefab::Exists(templateName) ? engine::Prefab::Instantiate(templateName, transform()) : nullptr;
    BossFightBodyPart* part = object ? object->GetComponent<BossFightBodyPart>() : nullptr;
    if (!part) {
        engine::Log::Error("[BossFightSnake] The part template '{0}' could not be made; the part is left out", templateName);
        if (object) engine::GameObject::Destroy(object);
        return nullptr;
    }
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(transform()->rotation());
    object->transform()->SetLocalScale(engine::Vector3::one() * scale);
    bodyParts.push_back(part);
    // The part is already in the list, so the size is its place counted from 1: with a frequency
    // of 4 the third middle part is the first random one. The test for > 0 also prevents a modulo
    // by zero.
    const bool randomPart = randomPartFrequency > 0 && static_cast<int>(bodyParts.size()) % randomPartFrequency == 0;
    part->Initialize(skin, this, randomPart, evolutionIndex);
    return part;
}

void BossFightSnake::StartMoving() {
    _canMove = true;
    _currentMoveSpeed = 0.0f;
    // A slowdown still running would write the same speed as the new acceleration, so it is ended
    // first.
    if (_decelerationTween) _decelerationTween->Kill();
    _decelerationTween = nullptr;
    TweenSpeed(targetMoveSpeed, accelerationDuration, accelerationEase);
}

void BossFightSnake::StopMoving() {
    // The acceleration must end here for the same reason. _canMove stays true, since Update has to
    // keep moving the snake while the speed falls to 0.
    if (_accelerationTween) _accelerationTween->Kill();
    _accelerationTween = nullptr;
    if (_decelerationTween) _decelerationTween->Kill();
    auto tween = engine::Tweens::To([this] { return _currentMoveSpeed; }, [this](float speed) { _currentMoveSpeed = speed; }, 0.0f,
                                    decelerationDuration);
    tween->SetEase(decelerationEase).SetLink(gameObject());
    _decelerationTween = tween;
}

void BossFightSnake::TweenSpeed(float target, float duration, engine::Ease ease) {
    if (_accelerationTween) _accelerationTween->Kill();
    auto tween = engine::Tweens::To([this] { return _currentMoveSpeed; }, [this](float speed) { _currentMoveSpeed = speed; }, target, duration);
    tween->SetEase(ease).SetLink(gameObject());
    _accelerationTween = tween;
}

void BossFightSnake::Update() {
    if (!_canMove) return;
    transform()->SetPosition(transform()->position() + transform()->forward() * (_currentMoveSpeed * engine::Time::deltaTime()));
}

void BossFightSnake::OnEatBodyPart(BossFightBodyPart* part) {
    BossFightSnake* victim = part ? part->Owner() : nullptr;
    // When two heads touch, both snakes may get here, but the strict comparison lets just the
    // higher score act; on equal scores neither does.
    if (!victim || victim == this || victim->Nutrition() >= _nutrition) return;
    victim->LosePart(part);
}

void BossFightSnake::LosePart(BossFightBodyPart* part) {
    const auto it = std::find(bodyParts.begin(), bodyParts.end(), part);
    if (it == bodyParts.end()) return;
    // Removed before any signal, so listeners see the row without it, and a repeated report of the
    // same part ends at the search above.
    bodyParts.erase(it);
    part->SetEaten();
    // Called before the shrink starts, because the effect takes its size from the part's current
    // scale.
    SpawnEatenEffect(*part);
    // The part may be destroyed by other means during the shrink, so the completion checks a Ref
    // instead of keeping a bare pointer.
    const engine::Ref<engine::GameObject> object(part->gameObject());
    engine::Tweens::Scale(part->transform(), 0.0f, PART_SHRINK_DURATION)
        ->SetEase(engine::Ease::InSine)
        .SetLink(part->gameObject())
        .OnComplete([object] {
            if (engine::GameObject* eaten = object.Get()) engine::GameObject::Destroy(eaten);
        });
    const bool wasHead = part == _head;
    // Cleared before the signals, so Head() no longer returns the eaten head to their listeners.
    if (wasHead) _head = nullptr;
    // If the head was the last part, both signals are raised, this one first: the snakes are told
    // to stop and the continuation is scheduled before the manager reacts to the head.
    if (bodyParts.empty()) OnSnakeDestroyed.Invoke();
    if (wasHead) OnHeadEaten.Invoke();
    if (playSoundEvent) playSoundEvent->Play(eatenSound);
}

void BossFightSnake::SpawnEatenEffect(const BossFightBodyPart& part) const {
    const SnakeSkinConfig* skin = part.SkinConfig();
    // The effect takes its colour from the skin's food piece; without one it is left out, while
    // the part is still lost.
    if (!skin || !skin->foodPieceConfig) return;
    FXManager* effects = FXManager::Instance();
    if (!effects) return;
    engine::Vector3 position = part.boxCollider ? part.boxCollider->bounds().center : part.transform()->position();
    position.y = 0.0f;
    // The x scale is enough, because SpawnPart gives its parts a uniform scale.
    effects->SpawnFX(part.eatenEffect, position, engine::Quaternion::identity(), part.transform()->localScale().x,
                     engine::Gradient::Solid(skin->foodPieceConfig->color));
}

engine::Transform* BossFightSnake::FollowingTarget() const {
    // Once the head is eaten the front is the next part in the row, so a follower shifts to it
    // when it asks again.
    return bodyParts.empty() ? transform() : bodyParts.front()->Center();
}

float BossFightSnake::Scale() const { return bodyParts.empty() ? 1.0f : bodyParts.front()->transform()->localScale().x; }

} // namespace game
