#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest {

// An 800 x 600 screen, frames on the fake clock with the input, tween and canvas phases, and
// helpers that make interface objects.
class UiFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.016f;

    void SetUp() override {
        engine::Time::Reset();
        engine::TweenManager::Reset();
        engine::InputSystem::Reset();
        engine::LayoutRebuilder::Clear();
        engine::FrameLoop::ClearSystems();
        engine::FrameLoop::AddSystem(engine::FramePhase::Input, [] { engine::InputSystem::Update(); });
        engine::FrameLoop::AddSystem(engine::FramePhase::Tweens, [] { engine::TweenManager::Update(); });
        engine::FrameLoop::AddSystem(engine::FramePhase::LateUpdate, [] { engine::Canvas::UpdateCanvases(); });
        engine::Screen::SetSize(800, 600);
    }

    void TearDown() override {
        engine::World::Reset();
        engine::TweenManager::Reset();
        engine::LayoutRebuilder::Clear();
        engine::FrameLoop::ClearSystems();
        engine::InputSystem::Reset();
        engine::Time::Reset();
        engine::Screen::SetSize(1280, 720);
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::FrameLoop::Step(FRAME);
    }

    // An interface object under `parent` (a root object without one).
    static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
        return static_cast<engine::RectTransform*>(object->transform());
    }

    template <typename T>
    static T* Make(const std::string& name, engine::Transform* parent = nullptr) {
        return MakeRect(name, parent)->gameObject()->AddComponent<T>();
    }

    // A screen-sized overlay canvas.
    static engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto* canvas = Make<engine::Canvas>(name);
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    // A rect of a given size with its lower-left corner at (x, y) of its parent's lower-left corner.
    static engine::RectTransform* Place(engine::RectTransform* rect, float x, float y, float width, float height) {
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetSizeDelta({width, height});
        rect->SetAnchoredPosition({x, y});
        return rect;
    }
};

} // namespace uitest
