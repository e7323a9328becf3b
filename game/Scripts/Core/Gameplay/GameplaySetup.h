#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Registers the gameplay's asset types and its snake and food templates.
void RegisterGameplay();
// Puts the snakes into a level scene whose container sits on `sceneContext`: the snake
// installers, food, the spawner with its pools, the round, a follow camera and a light.
void AddSnakesToGameScene(engine::GameObject* sceneContext);
// Puts the lobby's wandering snake into the lobby scene whose container sits on `sceneContext`;
// answers the snake's root object (null without a context).
engine::GameObject* AddSnakesToLobby(engine::GameObject* sceneContext);
// The main camera (taking the pose of the snake's follow camera), the scene's effects manager and
// the sun, as every scene with snakes has them.
void AddCameraAndLight();

} // namespace game
