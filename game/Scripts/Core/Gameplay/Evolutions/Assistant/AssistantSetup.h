#pragma once

namespace engine {
class DiContainer;
}

namespace game {

// Registers the assistant snake's asset types and its template ("Gameplay/Snake/Evolutions/AssistantSnake",
// tuned by "Gameplay/Snake/Evolutions/Assistant/AssistantSnakeTemplate").
void RegisterAssistant();
// Binds the AssistantSnake evolution (unless that kind is bound already), its steering steps and
// pipeline, and the AssistantEvolution steering source; a new instance per request each.
void BindAssistant(engine::DiContainer& container);

} // namespace game
