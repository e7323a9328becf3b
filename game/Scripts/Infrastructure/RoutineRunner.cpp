/*
 * Binds the routine runner and passes its interface calls on to the engine component.
 */
#include "game/Scripts/Infrastructure/RoutineRunner.h"

#include "engine/di/DiContainer.h"

namespace game {

void RoutineRunner::InitializeService(engine::DiContainer& container, engine::Transform* parent) {
    container.Bind<IRoutineRunner>().To<RoutineRunner>().FromComponentInNewPrefab(RoutineRunnerPath, parent).AsSingle();
}

// The Component:: prefix is needed: an unqualified call would find this override again and recurse
// without end.
engine::RoutineHandle RoutineRunner::StartRoutine(engine::Routine routine) { return Component::StartRoutine(std::move(routine)); }

void RoutineRunner::StopRoutine(engine::RoutineHandle handle) { Component::StopRoutine(handle); }

} // namespace game
