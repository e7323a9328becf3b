#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tweentest {

// Frames on the fake clock with the tween update in its phase; records callbacks in order.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::TweenManager::Reset();
        engine::FrameLoop::ClearSystems();
        engine::FrameLoop::AddSystem(engine::FramePhase::Tweens, [] { engine::TweenManager::Update(); });
    }
    void TearDown() override {
        engine::TweenManager::Reset();
        engine::FrameLoop::ClearSystems();
        engine::World::Reset();
        engine::Time::Reset();
    }
    // Runs `frames` frames of `delta` seconds each.
    void Step(float delta, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::FrameLoop::Step(delta);
    }
    // A callback that appends `name` to the journal.
    std::function<void()> Note(std::string name) {
        return [this, name] { journal.push_back(name); };
    }

    std::vector<std::string> journal;
};

} // namespace tweentest
