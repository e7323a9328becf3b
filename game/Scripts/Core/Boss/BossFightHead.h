#pragma once

#include "game/Scripts/Core/Boss/BossFightBodyPart.h"

#include "engine/signals/Signal.h"

#include <cstdint>

namespace engine {
class Camera;
class Collider;
class TextMesh;
} // namespace engine

namespace game {

class SnakeModelAnimator;
class SnakeTrigger;

// The head of a boss-duel snake: its eating trigger reports the other snake's parts, it fires the
// model's "Eat" when it touches a lower-scored snake, and it shows the score on a label that
// faces away from the camera.
class BossFightHead : public BossFightBodyPart {
public:
    static constexpr const char* EAT_TRIGGER = "Eat";
    static constexpr const char* NUTRITION_FORMAT = "Lv {0}";

    // A part of another snake touched the eating trigger.
    engine::Signal<BossFightBodyPart*> EatBodyPart;

    engine::TextMesh* nutritionText = nullptr;
    SnakeTrigger* eatingTrigger = nullptr;

    // The base's, then listens to the eating trigger and takes the main camera.
    void Initialize(SnakeSkinConfig* skinConfig, BossFightSnake* owner, bool randomPart, int evolutionIndex) override;
    // The base's, then takes the model's animator (inactive children included; may be none).
    void OnModelLoaded(engine::GameObject* model) override;
    // The label shows "Lv <nutrition>".
    void SetNutrition(int nutrition);

    // What the eating trigger reports: a part of another snake raises EatBodyPart, and a part of a
    // lower-scored snake fires "Eat" on the animator. Anything else is ignored.
    void OnEatingTriggerEntered(engine::Collider* other);

    SnakeModelAnimator* Animator() const { return _animator.Get(); }

protected:
    void LateUpdate() override;
    bool WantsUpdate() const override { return true; }

private:
    engine::Ref<SnakeModelAnimator> _animator;
    engine::Camera* _camera = nullptr;
    std::uint64_t _triggerToken = 0;
};

} // namespace game
