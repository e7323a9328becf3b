#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"

#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void SnakeBodyPart::Initialize(SnakeController* owner, int currentEvolutionIndex, bool randomPart) {
    OnBeingEaten.Clear();
    _ownerSnake = owner;
    transform()->SetLocalScale(engine::Vector3::one());
    ApplyLook(randomPart);
    SetEvolutionRenderer(currentEvolutionIndex, 0.0f);
    if (model) model->SetLocalScale(engine::Vector3::one());
    SetPhysics(true);
}

void SnakeBodyPart::ApplyLook(bool randomPart) {
    _baseColor = engine::Color::white();
    const SnakeSkinConfig* skin = _ownerSnake ? _ownerSnake->SkinConfig() : nullptr;
    if (const SnakeSkinTypeConfig* slot = skin ? skin->GetSkin(skinType) : nullptr) {
        _baseColor = randomPart ? slot->randomColor : slot->color;
    }
}

bool SnakeBodyPart::ShouldBounce(SnakeController* hittingSnake) {
    if (!_ownerSnake || !hittingSnake) return false;
    if (_ownerSnake->GetNutritionScore(true) > hittingSnake->GetNutritionScore(true)) return true;
    OnBeingEaten.Invoke(SnakeHitEventData{hittingSnake, _ownerSnake, this});
    return false;
}

void SnakeBodyPart::Dispose() {
    OnBeingEaten.Clear();
    _ownerSnake = nullptr;
    _growing = false;
}

void SnakeBodyPart::SetEvolutionRenderer(int stage, float) {
    _currentEvolutionIndex = stage;
    if (stage < 0 || stage >= STAGE_COUNT || !renderer) return;
    // Each later stage is a little lighter.
    const float lift = 0.18f * static_cast<float>(stage);
    renderer->SetColor("_BaseColor", {_baseColor.r + (1.0f - _baseColor.r) * lift, _baseColor.g + (1.0f - _baseColor.g) * lift,
                                      _baseColor.b + (1.0f - _baseColor.b) * lift, _baseColor.a});
}

void SnakeBodyPart::SetEvolutionAmount(int, float) {}

void SnakeBodyPart::SetModelVisibility(bool visible) {
    if (visible == _modelVisible) return;
    _modelVisible = visible;
    if (renderer) renderer->SetEnabled(visible);
}

void SnakeBodyPart::SetModelScale(float scale) {
    if (model) model->SetLocalScale({scale, scale, 1.0f});
}

void SnakeBodyPart::SetScale(float scale) {
    if (scaleTransform) scaleTransform->SetLocalScale({scale, scale, scale});
}

void SnakeBodyPart::SetPhysics(bool enabled) {
    if (_collider) _collider->SetEnabled(enabled);
}

void SnakeBodyPart::StartGrowIn(float delay, float duration) {
    SetScale(0.0f);
    _growing = true;
    _growDelay = delay;
    _growElapsed = 0.0f;
    _growDuration = duration;
}

void SnakeBodyPart::AdvanceGrowIn(float deltaTime) {
    if (!_growing) return;
    if (_growDelay > 0.0f) {
        _growDelay -= deltaTime;
        if (_growDelay > 0.0f) return;
        deltaTime = -_growDelay;
        _growDelay = 0.0f;
    }
    _growElapsed += deltaTime;
    if (_growDuration <= 0.0f || _growElapsed >= _growDuration) {
        SetScale(1.0f);
        _growing = false;
        return;
    }
    SetScale(_growElapsed / _growDuration);
}

float SnakeBodyPart::Length() const {
    const float size = _collider ? _collider->size().z : 1.0f;
    return size * Scale();
}

engine::Vector3 SnakeBodyPart::WorldCenter() const {
    if (!_collider) return transform()->position();
    return _collider->transform()->TransformPoint(_collider->center());
}

float SnakeBodyPart::Scale() const { return scaleTransform ? scaleTransform->localScale().x : 1.0f; }

} // namespace game
