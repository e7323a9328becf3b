#pragma once

namespace engine {
class DiContainer;
} // namespace engine

namespace game {

// Registers the evolution products and the evolution list as asset types.
void RegisterEvolutions();

// Binds in a scene's container what a snake's evolutions are made from: the evolution factory
// by SnakeEvolutionType with the two-heads and legs evolutions (a new one per request), and the
// step factories of the attacking drone's and the assistant's pipelines by their step kinds.
void BindSnakeEvolutions(engine::DiContainer& container);

} // namespace game
