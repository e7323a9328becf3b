/*
 * Turns the state of the running scene into one stick direction per call, by adding up a unit pull
 * towards a target, a push away from dangerous bots and a push back from the arena's edge. The sum
 * is scaled to unit length in the x-z plane and queued as a joystick event, so the snake is driven
 * through the input system and not moved directly. The device is kept between calls, while targets
 * are chosen afresh each time.
 */
#pragma once

#include "game/support/GameStateSupport.h"

#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"
#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"
#include "game/Scripts/Core/Gameplay/Food/IFoodSpawner.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"

#include "engine/di/SceneContext.h"
#include "engine/input/InputSystem.h"

#include <cmath>

namespace testsupport {

// A keen player on the gamepad's stick: heads for the nearest food or the head of a smaller bot,
// turns away from the heads of bots that are not smaller and from the arena's edge. It stands for
// the player a round's tuning must hold in check, not for a perfect one. Call Steer once a frame
// while the round runs.
class PlayerAutopilot {
public:
    static constexpr float DANGER_RADIUS = 8.0f;
    static constexpr float HUNT_RADIUS = 12.0f;
    static constexpr float EDGE_MARGIN = 6.0f;

    void Steer() {
        if (!_stick) _stick = engine::InputSystem::AddDevice("Joystick");
        auto* arena = FindInActiveScene<game::SnakesManager>();
        game::SnakeController* player = arena ? arena->GetLocalSnake() : nullptr;
        if (!player || !player->IsAlive()) return;
        const engine::Vector3 head = player->Position();
        const float score = player->GetNutritionScore(true);

        engine::Vector3 target;
        float nearest = 1e9f;
        engine::Vector3 away;
        for (game::SnakeController* bot : arena->GetBotSnakes()) {
            if (!bot->IsAlive()) continue;
            const engine::Vector3 d = bot->Position() - head;
            const float distance = std::sqrt(d.x * d.x + d.z * d.z);
            // An equal score counts as danger too. Each push has length 1/distance, so closer
            // heads weigh more; the lower bound keeps the division away from zero when heads
            // coincide.
            if (bot->GetNutritionScore(true) >= score) {
                if (distance < DANGER_RADIUS && distance > 0.01f) away = away - d * (1.0f / (distance * distance));
            } else if (distance < HUNT_RADIUS && distance * 0.5f < nearest) {
                // Halving makes prey preferable to food: a bot 10 away counts as 5 and beats food
                // at 6, but loses to food at 4.
                nearest = distance * 0.5f;
                target = d;
            }
        }
        if (const std::vector<game::FoodPiece*>* food = Food()) {
            for (game::FoodPiece* piece : *food) {
                if (!piece->gameObject()->activeInHierarchy() || piece->IsBeingEaten()) continue;
                const engine::Vector3 d = piece->transform()->position() - head;
                const float distance = std::sqrt(d.x * d.x + d.z * d.z);
                if (distance < nearest) {
                    nearest = distance;
                    target = d;
                }
            }
        }
        // Inside the danger radius one bot pushes with 16/distance, at least 2, so it outweighs
        // the unit pull of the target: 4 at a distance of 4.
        engine::Vector3 direction = Normalized(target) + away * (DANGER_RADIUS * 2.0f);
        if (auto* bounds = FindInActiveScene<game::LocationController>()) {
            // The arena is taken as centred on the origin, with the size's y along world z. A push
            // of 2 turns even a target straight outwards around: 1 - 2 = -1.
            const engine::Vector2 half = bounds->LocationSize() * 0.5f;
            if (head.x > half.x - EDGE_MARGIN) direction.x -= 2.0f;
            if (head.x < -half.x + EDGE_MARGIN) direction.x += 2.0f;
            if (head.z > half.y - EDGE_MARGIN) direction.z -= 2.0f;
            if (head.z < -half.y + EDGE_MARGIN) direction.z += 2.0f;
        }
        direction = Normalized(direction);
        // With no direction nothing is queued, so no neutral stick is sent; that takes Release.
        if (direction.x == 0.0f && direction.z == 0.0f) return;
        engine::InputSystem::QueueDeltaStateEvent(*_stick->GetControl("stick"), engine::InputValue::FromVector2({direction.x, direction.z}));
    }

    // Lets go of the stick.
    void Release() {
        if (_stick) engine::InputSystem::QueueDeltaStateEvent(*_stick->GetControl("stick"), engine::InputValue::FromVector2({0.0f, 0.0f}));
    }

private:
    // Drops the height and gives zero for a near-zero vector, so a missing target adds no pull.
    static engine::Vector3 Normalized(const engine::Vector3& v) {
        const float length = std::sqrt(v.x * v.x + v.z * v.z);
        return length > 1e-4f ? engine::Vector3{v.x / length, 0.0f, v.z / length} : engine::Vector3{};
    }

    // Null when the scene has no context, container or spawner; Steer then goes on without food.
    static const std::vector<game::FoodPiece*>* Food() {
        auto* context = FindInActiveScene<engine::SceneContext>();
        game::IFoodSpawner* spawner = context && context->Container() ? context->Container()->TryResolve<game::IFoodSpawner>() : nullptr;
        return spawner ? spawner->GetAllFood() : nullptr;
    }

    engine::InputDevice* _stick = nullptr;
};

} // namespace testsupport
