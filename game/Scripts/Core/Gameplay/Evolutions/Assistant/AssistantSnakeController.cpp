/*
 * Turns an ordinary snake into a companion that depends on an owner it only refers to. Steering is
 * wired once during the head set-up, food gains travel by event from this snake's processor to the
 * owner's, and thickness is copied each frame. The owner may vanish at any time, so it is looked
 * up again at each use.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantSnakeController.h"

#include "game/Scripts/Core/Gameplay/Body/SnakeBodyController.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantCalculators.h"
#include "game/Scripts/Core/Gameplay/Growth/FoodProcessor.h"
#include "game/Scripts/Core/Gameplay/Growth/NutritionChangeData.h"

#include "engine/core/GameObject.h"

namespace game {

void AssistantSnakeController::InitializeMovingDirectionAndHead(float yaw, float customSpeed) {
    SnakeController::InitializeMovingDirectionAndHead(yaw, customSpeed);
    auto* combiner = dynamic_cast<AssistantPositionCombiner*>(MovingDirectionGetter());
    // With another kind of direction source the base set-up simply stands. The owner's head is
    // taken once here, so the owner has to be known by now.
    if (!combiner) return;
    SnakeController* owner = _ownerSnake.Get();
    combiner->Initialize(positionConfigs, this, owner ? owner->Head() : nullptr, _head);
}

void AssistantSnakeController::SubscribeToEvents() {
    SnakeController::SubscribeToEvents();
    // A token other than 0 means the handler is attached; a second one would feed the owner twice
    // for each gain.
    if (_feedOwnerToken != 0 || !GetFoodProcessor()) return;
    _feedOwnerToken = GetFoodProcessor()->OnNutritionChanged.Subscribe([this](const NutritionChangeData& data) { FeedOwner(data.nutritionScoreDelta); });
}

void AssistantSnakeController::UnsubscribeFromEvents() {
    SnakeController::UnsubscribeFromEvents();
    if (FoodProcessor* food = GetFoodProcessor()) food->OnNutritionChanged.Unsubscribe(_feedOwnerToken);
    // Back to 0, so that a later SubscribeToEvents attaches again.
    _feedOwnerToken = 0;
}

void AssistantSnakeController::FeedOwner(float delta) {
    // Only gains: the announcement of a new life carries no food for the owner.
    if (delta <= 0.0f) return;
    SnakeController* owner = _ownerSnake.Get();
    if (FoodProcessor* food = owner ? owner->GetFoodProcessor() : nullptr) food->Feed(delta);
}

void AssistantSnakeController::Update() {
    const SnakeController* owner = _ownerSnake.Get();
    // _hadOwner tells a lost owner from one never set; a snake that never had one stays.
    if (!owner) {
        // The owner's object is gone, and with it what switches the assistant off.
        if (_hadOwner && !_removing) {
            _removing = true;
            engine::GameObject::Destroy(gameObject());
        }
        return;
    }
    if (!BodyController() || !IsAlive()) return;
    // With a modifier of 0.5, an owner of size 3 gives (3 - 1) x 0.5 + 1 = 2; at size 1 the result
    // is 1 whatever the modifier.
    BodyController()->UpdateScale((owner->GetSize() - 1.0f) * ownerScaleModifier + 1.0f);
}

} // namespace game
