/*
 * Drives a mouse press and release through the input system and checks that a button hears one
 * click from an event system that was given no action map. The event system, button and mouse are
 * in place before the first steps, after which the event system holds the enabled UI map. State
 * changes are queued, so each change needs a following step before its effect can be checked.
 */
#include "UiModuleFixture.h"

#include "engine/input/InputActionMap.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputValue.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace {

class EventSystemResourceTest : public uimodule::UiModuleFixture {};

TEST_F(EventSystemResourceTest, WithoutAMapTheEventSystemReadsTheUiMapOfTheInputSet) {
    engine::GameObject* object = MakeUiObject("Button");
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    rect->SetSizeDelta({800, 600});
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    int clicks = 0;
    button->Clicked.Subscribe([&clicks] { ++clicks; });
    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::InputDevice* mouse = engine::InputSystem::AddDevice("Mouse");
    ASSERT_NE(mouse, nullptr);
    Step(2);
    ASSERT_NE(events->actionMap(), nullptr);
    EXPECT_EQ(events->actionMap()->name(), "UI");
    EXPECT_TRUE(events->actionMap()->enabled());

    engine::InputSystem::QueueDeltaStateEvent(*mouse->GetControl("position"), engine::InputValue::FromVector2({400, 300}));
    // Queued together with the position, so one step sees the pointer at (400, 300) with the
    // button down. The release goes into the next step, which keeps press and release two separate
    // states.
    engine::InputSystem::QueueDeltaStateEvent(*mouse->GetControl("leftButton"), engine::InputValue::FromFloat(1));
    Step();
    engine::InputSystem::QueueDeltaStateEvent(*mouse->GetControl("leftButton"), engine::InputValue::FromFloat(0));
    Step();
    EXPECT_EQ(clicks, 1);
}

} // namespace
