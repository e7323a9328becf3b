#pragma once

#include "game/Scripts/Core/Gameplay/Collectables/BaseCollectable.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeEvent.h"

#include "engine/math/Vector3.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {
class MeshRenderer;
class SphereCollider;
class Tween;
} // namespace engine

namespace game {

class FoodPieceConfig;

// A piece of food: a collectable worth its score, drawn as a small sphere. A snake in its
// ignored list (the one that spilled it) may not eat it.
class FoodPiece : public BaseCollectable {
public:
    static constexpr std::size_t NO_SLOT = static_cast<std::size_t>(-1);

    // Raised by EndEating with the piece, before OnCollected.
    SnakeEvent<FoodPiece*> OnEaten;

    float additionalColliderRadiusDistance = 0.5f;
    engine::SphereCollider* _collider = nullptr;
    engine::MeshRenderer* modelRenderer = nullptr;
    // The piece's place in its spawner's list of pieces out (kept by the spawner), or NO_SLOT.
    std::size_t _spawnerSlot = NO_SLOT;

    CollectableType Type() const override { return CollectableType::Food; }
    // Starts a life: look, score, scale and the snakes that may not eat it.
    void Initialize(FoodPieceConfig* config, float baseScore, float baseScale, bool passivePiece,
                    std::span<SnakeController* const> ignoredSnakes);
    // Refuses an ignored snake (and anything while being eaten); else stops a jump and accepts.
    bool BeginEating(SnakeController* snake) override;
    // OnEaten, then the base's OnCollected.
    void EndEating() override;
    // World radius 0.5 x base scale + additionalColliderRadiusDistance.
    void SetColliderRadius();
    void SetRenderingState(bool visible);
    // Throws the piece to `target` in two hops of `height` over `duration` seconds.
    void JumpToPosition(const engine::Vector3& target, float height, float duration);

    float Score() const { return _baseScore; }
    float BaseScale() const { return _baseScale; }
    bool IsVisible() const { return _isVisible; }
    bool IsPassivePiece() const { return _passivePiece; }
    FoodPieceConfig* Config() const { return _config; }
    bool Ignores(const SnakeController* snake) const;

private:
    FoodPieceConfig* _config = nullptr;
    float _baseScale = 1.0f;
    float _baseScore = 1.0f;
    bool _isVisible = true;
    bool _passivePiece = true;
    std::vector<SnakeController*> _ignoredSnakes;
    std::shared_ptr<engine::Tween> _jumpTween;
};

} // namespace game
