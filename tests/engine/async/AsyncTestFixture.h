#pragma once

#include "engine/async/RoutineScheduler.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace asynctest {

// Steps whole frames in the engine's phase order and keeps a journal of "<frame>.<phase>:<note>"
// lines, plus every log line. Resets the world, the schedulers and the clock after each test.
class AsyncTest : public ::testing::Test {
protected:
    static constexpr float DT = 0.1f;

    void SetUp() override {
        _logHook = engine::Log::AddHook([this](engine::LogLevel, std::string_view message) { logs.emplace_back(message); });
    }

    void TearDown() override {
        engine::World::Reset();
        engine::RoutineScheduler::Reset();
        engine::TaskScheduler::Reset();
        engine::Time::Reset();
        engine::Log::RemoveHook(_logHook);
        _phase = "setup";
    }

    // One frame: Update, routines, task continuations, LateUpdate, end-of-frame routines,
    // deferred destruction.
    void StepFrame(float dt = DT) {
        engine::Time::BeginFrame(dt);
        _phase = "update";
        engine::World::Instance().RunUpdate();
        _phase = "routines";
        engine::RoutineScheduler::ResumeFrameRoutines();
        _phase = "tasks";
        engine::TaskScheduler::RunContinuations();
        _phase = "late";
        engine::World::Instance().RunLateUpdate();
        _phase = "end";
        engine::RoutineScheduler::ResumeEndOfFrameRoutines();
        engine::World::Instance().FlushDestroyed();
        _phase = "idle";
    }

    void StepFrames(int count, float dt = DT) {
        for (int i = 0; i < count; ++i) StepFrame(dt);
    }

    // Adds "<frame>.<phase>:<what>" to the journal.
    void Note(std::string_view what) {
        journal.push_back(fmt::format("{}.{}:{}", engine::Time::frameCount(), _phase, what));
    }

    std::size_t CountLogsStartingWith(std::string_view prefix) const {
        std::size_t count = 0;
        for (const std::string& line : logs) count += line.starts_with(prefix) ? 1 : 0;
        return count;
    }

    std::vector<std::string> journal;
    std::vector<std::string> logs;

private:
    static inline const char* _phase = "setup";
    std::uint64_t _logHook = 0;
};

// Sets a flag when destroyed: shows that a coroutine frame (and its locals) went away.
struct DestroyedFlag {
    bool* destroyed;
    explicit DestroyedFlag(bool* flag) : destroyed(flag) {}
    DestroyedFlag(const DestroyedFlag&) = delete;
    DestroyedFlag& operator=(const DestroyedFlag&) = delete;
    ~DestroyedFlag() { *destroyed = true; }
};

} // namespace asynctest
