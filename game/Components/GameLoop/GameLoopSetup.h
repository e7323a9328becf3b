#pragma once

namespace engine {
class GameObject;
}

namespace game {

class TimerGameLoop;

// Registers the level loop's asset types (events, timer, conditions, level types, locations,
// rewards, the bonus-time product, the loop's configuration).
void RegisterGameLoop();
// Adds the level loop to a level scene built under `sceneContext`: the loop from
// "Gameplay/GameLoop/TimerGameLoop", its installers (level types, locations, battle pass, round
// rewards, the loop itself). Null when it cannot.
TimerGameLoop* AddGameLoopToGameScene(engine::GameObject* sceneContext);

} // namespace game
