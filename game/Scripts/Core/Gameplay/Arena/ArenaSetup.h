#pragma once

namespace engine {
class GameObject;
}

namespace game {

class LocationController;

// Registers the arena's asset types and the wall template ("Gameplay/Arena/Bound").
void RegisterArena();
// Builds the walled arena of a game scene (ground, walls' parent, location controller, scene
// references) from "Gameplay/Arena/LocationController" and adds its installer to the scene
// context; the controller, or null (logged) without a context.
LocationController* AddArenaToGameScene(engine::GameObject* sceneContext);

} // namespace game
