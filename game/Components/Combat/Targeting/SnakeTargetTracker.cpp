/*
 * Narrows the base target test so that a drone ignores the heads of snakes allied with its owner.
 * Initialize stores the assistant before the base set-up, and each test asks it for the owner
 * afresh.
 */
#include "game/Components/Combat/Targeting/SnakeTargetTracker.h"

#include "game/Components/Combat/Health/Core/IDamageable.h"
#include "game/Components/Combat/Targeting/ISnakeDroneAssistant.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game::Combat {

void SnakeTargetTracker::Initialize(ISnakeDroneAssistant* droneAssistant) {
    assistant = droneAssistant;
    TargetTracker::Initialize();
}

bool SnakeTargetTracker::IsValidTarget(engine::Collider* collider, IDamageable*& damageable) {
    if (!TargetTracker::IsValidTarget(collider, damageable)) return false;
    const SnakeController* ownSnake = assistant ? assistant->GetOwnerSnake() : nullptr;
    // Without an assistant or an owner snake there is no side to spare, so the base result stands.
    if (!ownSnake) return true;
    const SnakeHead* head = dynamic_cast<const SnakeHead*>(damageable);
    if (!head) head = collider->gameObject()->GetComponentInParent<SnakeHead>();
    return !head || !SnakeController::AreAllies(head->Owner(), ownSnake);
}

} // namespace game::Combat
