/*
 * Turns contacts of the head's trigger into eating reports and keeps the score label readable. A
 * contact passes through OnEatingTriggerEntered, which filters it and raises EatBodyPart; the
 * owning BossFightSnake listens and decides whether the part is lost. The label is turned
 * separately in LateUpdate.
 */
#include "game/Scripts/Core/Boss/BossFightHead.h"

#include "game/Scripts/Core/Boss/BossFightSnake.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeTrigger.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

#include <fmt/format.h>

namespace game {

void BossFightHead::Initialize(SnakeSkinConfig* skinConfig, BossFightSnake* owner, bool randomPart, int evolutionIndex) {
    BossFightBodyPart::Initialize(skinConfig, owner, randomPart, evolutionIndex);
    if (eatingTrigger) {
        // A second Initialize drops the earlier subscription first, or one touch would be reported
        // twice. Token 0 means none has been made.
        if (_triggerToken != 0) eatingTrigger->OnTriggerEntered.Unsubscribe(_triggerToken);
        _triggerToken = eatingTrigger->OnTriggerEntered.Subscribe([this](engine::Collider* other) { OnEatingTriggerEntered(other); });
    }
    _camera = engine::Camera::main();
}

void BossFightHead::OnModelLoaded(engine::GameObject* model) {
    BossFightBodyPart::OnModelLoaded(model);
    if (model) _animator = engine::Ref<SnakeModelAnimator>(model->GetComponentInChildren<SnakeModelAnimator>(true));
}

void BossFightHead::SetNutrition(int nutrition) {
    if (nutritionText) nutritionText->SetText(fmt::format(fmt::runtime(NUTRITION_FORMAT), nutrition));
}

void BossFightHead::OnEatingTriggerEntered(engine::Collider* other) {
    if (!other || IsEaten() || !Owner()) return;
    auto* part = other->gameObject()->GetComponent<BossFightBodyPart>();
    if (!part || !part->Owner() || part->Owner() == Owner() || part->IsEaten()) return;
    EatBodyPart.Invoke(part);
    // The part can still be read after the signal: BossFightSnake destroys an eaten part when its
    // 0.3 second shrink completes, not inside the handler.
    if (part->Owner()->Nutrition() < Owner()->Nutrition()) {
        if (SnakeModelAnimator* animator = _animator.Get()) animator->SetTrigger(EAT_TRIGGER);
    }
}

void BossFightHead::LateUpdate() {
    if (!nutritionText) return;
    if (!_camera) _camera = engine::Camera::main();
    if (!_camera) return;
    engine::Transform* label = nutritionText->transform();
    const engine::Vector3 away = label->position() - _camera->transform()->position();
    // A label exactly at the camera gives a zero vector, which has no direction to look along, so
    // its rotation is left as it was.
    if (away.SqrMagnitude() > 0.0f) label->SetRotation(engine::Quaternion::LookRotation(away));
}

} // namespace game
