#pragma once

#include "game/support/ActiveScreenHolderTestAccess.h"
#include "game/support/EngineFixture.h"

#include "game/AmazonFireTvHelper/Input/ActiveScreenHolder.h"
#include "game/AmazonFireTvHelper/Input/InputReadRunner.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <string>

// The headless game with a keyboard, an overlay canvas and an event system; every test starts
// with no screen holder, so its first use makes a runner and an outline afresh.
class TvNavigationFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::ActiveScreenHolderTestAccess::Forget();
        keyboard = engine::InputSystem::AddDevice("Keyboard");
        ASSERT_NE(keyboard, nullptr);
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        Step();
    }

    void TearDown() override {
        game::ActiveScreenHolderTestAccess::Forget();
        EngineFixture::TearDown();
    }

    // A 200 x 100 interface object under the canvas, at (x, y) from its lower-left corner.
    engine::RectTransform* Control(const std::string& name, float x = 100, float y = 100) {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name, canvas->transform());
        auto* rect = static_cast<engine::RectTransform*>(object->transform());
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition({x, y});
        return rect;
    }

    void Key(const char* key, bool down) {
        engine::InputSystem::QueueDeltaStateEvent(*keyboard->GetControl(key), engine::InputValue::FromFloat(down ? 1.0f : 0.0f));
    }

    engine::InputDevice* keyboard = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;
};
