/*
 * Passes combat queries and hits on a collider's object to the SnakeHead above it, looked up
 * afresh on each call, with a fallback where there is none.
 */
#include "game/Scripts/Core/Gameplay/Head/SnakeHeadDamageable.h"

#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

SnakeHead* SnakeHeadDamageable::Head() const { return gameObject()->GetComponentInParent<SnakeHead>(); }

bool SnakeHeadDamageable::IsDead() const {
    const SnakeHead* head = Head();
    // The null test comes first because the second operand dereferences head.
    return !head || head->IsDead();
}

void SnakeHeadDamageable::TakeDamage(Combat::DamageData&) {
    if (SnakeHead* head = Head()) head->TakeDamage();
}

engine::GameObject* SnakeHeadDamageable::GetSceneObject() const {
    const SnakeHead* head = Head();
    return head ? head->gameObject() : nullptr;
}

engine::Vector3 SnakeHeadDamageable::GetCenter() const {
    const SnakeHead* head = Head();
    return head ? head->GetCenter() : transform()->position();
}

} // namespace game
