#pragma once

namespace engine {
class GameObject;
}

namespace game {

class SnakeSpawner;
class SnakesManager;

// Registers the snakes manager's and the bot processors' asset types.
void RegisterSnakesManager();
// Adds the snakes manager (its configuration "Gameplay/SnakesManager/SnakesManager") and its
// installer with the two processors ("Gameplay/SnakesManager/Processors/...") and the spawner
// to a game scene; null (logged) without a scene context.
SnakesManager* AddSnakesManagerToGameScene(engine::GameObject* sceneContext, SnakeSpawner* spawner);

} // namespace game
