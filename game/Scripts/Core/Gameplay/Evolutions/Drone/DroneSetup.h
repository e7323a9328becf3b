#pragma once

namespace engine {
class DiContainer;
}

namespace game {

// Registers the drone's asset types, its template ("Gameplay/Snake/Evolutions/AttackingDrone",
// tuned by "Gameplay/Snake/Evolutions/Drone/DroneTemplate") and its projectile ("Combat/DroneProjectile").
void RegisterDrone();
// Binds the AttackingDrone evolution (a new AttackingDroneSnakeEvolution per request), unless
// that kind is bound already.
void BindDrone(engine::DiContainer& container);

} // namespace game
