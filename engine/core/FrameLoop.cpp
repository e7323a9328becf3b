/*
 * Keeps one list of callbacks per phase and runs a frame by walking the lists in a fixed order
 * around the World's own update passes.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <array>

namespace engine {

namespace {

// Derived from the last enumerator (7 + 1 = 8), so EndOfFrame must stay last or a later phase
// would index past the array.
constexpr std::size_t PHASE_COUNT = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;

std::array<std::vector<FrameLoop::System>, PHASE_COUNT>& Systems() {
    static std::array<std::vector<FrameLoop::System>, PHASE_COUNT> systems;
    return systems;
}

void RunPhase(FramePhase phase) {
    const auto& systems = Systems()[static_cast<std::size_t>(phase)];
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]();
}

} // namespace

void FrameLoop::AddSystem(FramePhase phase, System system) {
    Systems()[static_cast<std::size_t>(phase)].push_back(std::move(system));
}

void FrameLoop::Step(float unscaledDelta) {
    // Time moves first, so that every phase reads this frame's deltas.
    Time::BeginFrame(unscaledDelta);
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Physics);
    World::Instance().RunUpdate();
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Tweens);
    World::Instance().RunLateUpdate();
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::Render);
    RunPhase(FramePhase::EndOfFrame);
    // Runs last, so objects whose destruction was requested during the frame still exist while it
    // is drawn.
    World::Instance().FlushDestroyed();
}

void FrameLoop::ClearSystems() {
    for (auto& systems : Systems()) systems.clear();
}

} // namespace engine
