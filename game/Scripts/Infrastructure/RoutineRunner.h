#pragma once

#include "game/Scripts/Infrastructure/IRoutineRunner.h"
#include "game/Scripts/Infrastructure/IService.h"

#include "engine/core/Component.h"

namespace engine {
class DiContainer;
class Transform;
} // namespace engine

namespace game {

// The one persistent object that runs frame-stepped routines for plain objects; a routine ends
// with this object.
class RoutineRunner : public engine::Component, public IRoutineRunner, public IService {
public:
    static constexpr const char* RoutineRunnerPath = "Infrastructure/RoutineRunner";

    // Instantiates "Infrastructure/RoutineRunner" under the parent and binds its component as
    // IRoutineRunner (made when first asked for).
    static void InitializeService(engine::DiContainer& container, engine::Transform* parent);

    engine::RoutineHandle StartRoutine(engine::Routine routine) override;
    void StopRoutine(engine::RoutineHandle handle) override;

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
