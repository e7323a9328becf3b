#pragma once

#include "game/WexoToolKit/Initialization/BaseInitializationStep.h"

namespace game {

// Step 1: waits for the network when a no-internet view is configured, shows the loading screen, makes
// the persistent application-focus handler, counts the launch and lists the SDK start-ups.
class BasicComponentsStep : public BaseInitializationStep {
public:
    engine::Task<bool> Execute() override;
    const char* TypeName() const override { return "BasicComponentsStep"; }

private:
    engine::Task<void> WhileNoInternet();
    void TryCreateLoadingScreen();
    void CreateApplicationFocusHandler();
};

} // namespace game
