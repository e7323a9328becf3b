#pragma once

#include "game/WexoToolKit/Runtime/Core/SubscriptionsTestSupport.h"

#include "game/WexoToolKit/Runtime/Core/RateUsManager.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/ZelkinSetup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

#include <memory>

namespace game::testing {

// The subscriptions fixture with the partner edition's screens registered, an event system for the
// remote's selection and the rate-us rules (enabled) whose first-level flag the test sets.
class ZelkinViewsTest : public SubscriptionsTest {
protected:
    void SetUp() override {
        SubscriptionsTest::SetUp();
        RegisterZelkinViews();
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        RateUsSettings settings;
        settings.NLaunchesToShow = 0;
        context->RateUsManager = std::make_unique<RateUsManager>(settings, context->GameStatistic.get());
    }

    static void SetFirstLevelPromptShown(bool shown) { engine::StoredSettings::SetInt(RateUsManager::RateUsFirstLevelShowed, shown ? 1 : 0); }
    // Steps frames of 0.05 s until `seconds` of game time have passed.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    engine::EventSystem* events = nullptr;
};

} // namespace game::testing
