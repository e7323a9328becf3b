#pragma once

namespace engine {
class DiContainer;
class GameObject;
} // namespace engine

namespace game {

// Registers the booster asset types and the booster pickup templates
// ("Gameplay/Collectables/MagnetPickup", ".../SpeedPickup", ".../LevelPickup").
void RegisterBoosters();

// The level scene's boosters: the factory of BaseBooster by BoosterType (one per container) and
// the Magnet, Speed and Level boosters (a new one per request); the BoostersCollection comes from
// the "Gameplay/Snake/Boosters/BoostersInstaller" asset unless the container already has one.
void BindBoosters(engine::DiContainer& container);

// Gives a snake object its currency and boosters processors when it has none; the player's one
// (`isPlayer`) also follows the boosters view's requests. The processors' tuning comes from
// "Gameplay/Snake/Boosters/BoostersProcessor" when that asset exists.
void AddPickupProcessors(engine::GameObject* snake, bool isPlayer);

} // namespace game
