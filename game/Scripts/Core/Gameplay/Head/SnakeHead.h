#pragma once

#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeEvent.h"

#include "engine/core/Object.h"
#include "engine/math/Gradient.h"

#include <vector>

namespace engine {
class Collider;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class BaseCollectable;
class SnakeHeadCrownController;
class SnakeModelAnimator;
class SnakeTrigger;

// One mouth of a head variant: where swallowed items fly and where the eating effect shows.
struct SingleHeadEntity {
    engine::Transform* headModel = nullptr;
    engine::Transform* mouthPoint = nullptr;
    engine::Transform* eatingEffectPoint = nullptr;
    // The head model's animator (disabled until the mouth eats in view); none: no eat animation.
    engine::Ref<SnakeModelAnimator> animator;
    float lastEatTime = -1000.0f;
    // Seconds into the head model's eat squash, below 0 while it does not play.
    float eatAnimationTime = -1.0f;
};

// One head variant (the normal head, the double head): its two triggers, visuals and mouths.
struct SnakeHeadParams {
    SnakeTrigger* eatingTrigger = nullptr;
    SnakeTrigger* bodyTrigger = nullptr;
    engine::GameObject* rootObject = nullptr;
    std::vector<engine::Transform*> raycastOrigins;
    std::vector<SingleHeadEntity> headEntities;
    float _initialRadius = 0.0f;

    // Records the eating trigger's radius (done once per head).
    void Initialize();
    void Enable();
    void Disable();
    // Eating trigger radius := recorded radius x modifier.
    void SetEatingTriggerSize(float modifier);
};

// The front part of every snake. Its mouth trigger starts swallowing collectables; its body
// trigger reports touched obstacles to the head movement. A swallowed item is credited at once
// and flies to the nearest mouth; a snake that dies or goes back to its pool mid-swallow ends
// every flight, so the pieces go back to their spawner.
class SnakeHead : public SnakeBodyPart {
public:
    SnakeEvent<engine::Collider*> OnTriggerEntered;
    // Every later physics step in which the body trigger still touches the collider.
    SnakeEvent<engine::Collider*> OnTriggerStayed;
    SnakeEvent<engine::Collider*> OnEatenTriggerEntered;
    SnakeEvent<> OnHitWithProjectileEvent;
    SnakeEvent<BaseCollectable*> OnEatFood;

    SnakeHeadCrownController* crownController = nullptr;
    engine::Transform* headModelContainer = nullptr;
    std::vector<engine::Transform*> raycastOrigins;
    float eatAnimationDuration = 0.3f;
    float effectDelay = 0.2f;
    bool enableLogs = false;

    void Initialize(SnakeController* owner, int currentEvolutionIndex, bool randomPart) override;
    // Switches to the variant (handlers moved to its triggers; the others deactivated).
    void EnableHead(int index);
    void EnableTwoHeads() { EnableHead(1); }
    void SetEatingColliderSize(float modifier);
    // Never a bounce. A strictly bigger hitting snake eats this head (OnBeingEaten) and counts a kill.
    bool ShouldBounce(SnakeController* hittingSnake) override;
    // Ends the flights (their items' EndEating runs), then the part's own disposal.
    void Dispose() override;
    // Hands every item in flight to its end now.
    void FinishSwallows();
    // The part's own handling; then the model of slot 0, 1 or 2 gives its animator to a mouth
    // (0: the head's mouth, 1 and 2: the double head's two mouths).
    void OnModelLoaded(engine::GameObject* loadedModel, int skinIndex) override;
    // Fires the mouth's "Eat" trigger and squashes its head model, unless the mouth has no animator
    // or ate less than eatAnimationDuration seconds ago.
    void PlayEatAnimation(int mouthIndex);
    // Raises OnHitWithProjectileEvent (the damage itself is not used).
    void TakeDamage() { OnHitWithProjectileEvent.Invoke(); }
    bool IsDead() const;
    engine::Vector3 GetCenter() const { return WorldCenter(); }

    // The current variant's forward ray origins.
    const std::vector<engine::Transform*>& ForwardRaycastOrigin() const;
    const std::vector<engine::Transform*>& RaycastOrigins() const { return raycastOrigins; }
    int CurrentHeadIndex() const { return _currentHeadIndex; }
    std::size_t FlightCount() const { return _flights.size(); }

    static constexpr const char* EatTriggerName = "Eat";
    static constexpr float FLIGHT_SHARE = 0.7f;

protected:
    void Update() override;
    bool WantsUpdate() const override { return true; }
    void OnDestroy() override;

private:
    friend class SnakeTemplates;
    friend struct SnakeHeadTestAccess;
    std::vector<SnakeHeadParams> _headParams;
    struct Flight {
        engine::Ref<BaseCollectable> item;
        engine::Vector3 start;
        float elapsed = 0.0f;
        float duration = 0.0f;
        int mouth = 0;
    };

    void OnEatableTriggered(engine::Collider* collider);
    void OnBodyTriggerEntered(engine::Collider* collider) { OnTriggerEntered.Invoke(collider); }
    void OnBeginEating(BaseCollectable* collectable, engine::Transform* item);
    void EndFlight(Flight& flight);
    void UpdateFlights(float deltaTime);
    void UpdateEatAnimations(float deltaTime);
    SingleHeadEntity* Mouth(int variant, int mouth);
    void UnsubscribeTriggers();

    int _currentHeadIndex = 0;
    bool _wasInitialized = false;
    float _lastEffectTime = -1000.0f;
    std::vector<Flight> _flights;
    struct TriggerTokens {
        std::uint64_t eat = 0;
        std::uint64_t body = 0;
        std::uint64_t bodyStay = 0;
    };
    std::vector<TriggerTokens> _tokens;
};

} // namespace game
