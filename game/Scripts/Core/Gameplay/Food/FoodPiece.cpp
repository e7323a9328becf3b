#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"

#include "game/Scripts/Configs/FoodPieceConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace game {

void FoodPiece::Initialize(FoodPieceConfig* config, float baseScore, float baseScale, bool passivePiece,
                           std::span<SnakeController* const> ignoredSnakes) {
    if (_jumpTween) {
        _jumpTween->Kill();
        _jumpTween.reset();
    }
    ResetEating();
    _config = config;
    _baseScore = baseScore;
    _baseScale = baseScale;
    _passivePiece = passivePiece;
    transform()->SetLocalScale(engine::Vector3::one() * baseScale);
    _ignoredSnakes.assign(ignoredSnakes.begin(), ignoredSnakes.end());
    if (modelRenderer && config) modelRenderer->SetColor("_BaseColor", config->color);
    SetColliderRadius();
    SetRenderingState(true);
}

bool FoodPiece::Ignores(const SnakeController* snake) const {
    return std::find(_ignoredSnakes.begin(), _ignoredSnakes.end(), snake) != _ignoredSnakes.end();
}

bool FoodPiece::BeginEating(SnakeController* snake) {
    if (IsBeingEaten() || Ignores(snake)) return false;
    if (_jumpTween) {
        _jumpTween->Kill();
        _jumpTween.reset();
    }
    return BaseCollectable::BeginEating(snake);
}

void FoodPiece::EndEating() {
    if (!IsBeingEaten()) return;
    // Cleared first: an OnEaten handler may start the piece's next life at once.
    ResetEating();
    OnEaten.Invoke(this);
    OnCollected.Invoke(this);
}

void FoodPiece::SetColliderRadius() {
    if (_collider && _baseScale > 0.0f) _collider->SetRadius(additionalColliderRadiusDistance / _baseScale + 0.5f);
}

void FoodPiece::SetRenderingState(bool visible) {
    _isVisible = visible;
    if (modelRenderer && modelRenderer->enabled() != visible) modelRenderer->SetEnabled(visible);
}

void FoodPiece::JumpToPosition(const engine::Vector3& target, float height, float duration) {
    if (_jumpTween) _jumpTween->Kill();
    _jumpTween = engine::Tweens::Jump(transform(), target, height, 2, duration);
    _jumpTween->SetLink(gameObject());
}

} // namespace game
