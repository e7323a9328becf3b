/*
 * Builds the debug overlay's panel entries and forwards its commands to DebugConsole. Registration
 * creates the single instance and passes its entries to the overlay. Each entry calls back into
 * that instance, so typed text is kept in _levelValue until the load command reads it.
 */
#include "game/WexoToolKit/Runtime/Core/DebugConsole/DebugPanelOptions.h"

#include "game/WexoToolKit/Runtime/Core/DebugConsole/DebugConsole.h"

#include "engine/scene/SceneManager.h"

#include <any>
#include <memory>

namespace game {

void DebugPanelOptions::Register() {
    // The entries capture a raw pointer to this instance, so it has to stay alive as long as the
    // overlay can call them. Registering again destroys the previous instance.
    _current = std::make_unique<DebugPanelOptions>();
    engine::DebugOverlay::AddOptions(_current->MakeOptions());
}

void DebugPanelOptions::RegisterOnFirstScene() {
    // The handler needs its own token to unsubscribe, but Subscribe returns it only after the
    // lambda is built. The shared cell lets the lambda see the value assigned afterwards.
    auto token = std::make_shared<engine::SubscriptionToken>(0);
    *token = engine::SceneManager::sceneLoaded().Subscribe([token](engine::Scene*, engine::LoadSceneMode) {
        engine::SceneManager::sceneLoaded().Unsubscribe(*token);
        Register();
    });
}

void DebugPanelOptions::ShowMediationDebugger() { DebugConsole::ShowMediationDebugger(); }

void DebugPanelOptions::LoadNextLevel() { DebugConsole::LoadNextLevel(); }

void DebugPanelOptions::CompleteLevel() { DebugConsole::CompleteLevel(); }

void DebugPanelOptions::FailLevel() { DebugConsole::FailLevel(); }

// The any holds a std::string even for digits: typing 12 passes the text "12", so a receiver
// casting to int finds nothing.
void DebugPanelOptions::LoadLevel() { DebugConsole::LoadLevel(std::any(_levelValue)); }

std::vector<engine::DebugOption> DebugPanelOptions::MakeOptions() {
    std::vector<engine::DebugOption> options;
    engine::DebugOption input{.category = LOAD_LEVEL_CATEGORY, .name = "InputValue"};
    input.getText = [this] { return _levelValue; };
    input.setText = [this](const std::string& text) { SetInputValue(text); };
    options.push_back(std::move(input));
    auto command = [this, &options](const char* category, const char* name, void (DebugPanelOptions::*run)()) {
        options.push_back(engine::DebugOption{.category = category, .name = name, .action = [this, run] { (this->*run)(); }});
    };
    command(MEDIATION_CATEGORY, "ShowMediationDebugger", &DebugPanelOptions::ShowMediationDebugger);
    command(NEXT_LEVEL_CATEGORY, "LoadNextLevel", &DebugPanelOptions::LoadNextLevel);
    command(CURRENT_LEVEL_CATEGORY, "CompleteLevel", &DebugPanelOptions::CompleteLevel);
    command(CURRENT_LEVEL_CATEGORY, "FailLevel", &DebugPanelOptions::FailLevel);
    command(LOAD_LEVEL_CATEGORY, "LoadLevel", &DebugPanelOptions::LoadLevel);
    return options;
}

void DebugPanelOptions::OnPropertyChanged(const std::string& propertyName) {
    PropertyChanged.Invoke(this, propertyName);
    StandardPropertyChanged.Invoke(this, PropertyChangedEventArgs{propertyName});
}

} // namespace game
