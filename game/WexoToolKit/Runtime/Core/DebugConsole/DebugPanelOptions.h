#pragma once

#include "engine/debug/DebugOverlay.h"
#include "engine/signals/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class DebugPanelOptions;

// The arguments of the standard property-changed notification.
struct PropertyChangedEventArgs {
    std::string PropertyName;
};

// The options of the debug overlay's panel: the typed level value and five commands, each under its
// category ("apploving_settings", "load_next_level", "current_level", "load_level").
class DebugPanelOptions {
public:
    using DebugPanelOptionsPropertyChanged = engine::Signal<DebugPanelOptions*, const std::string&>;

    static constexpr const char* MEDIATION_CATEGORY = "apploving_settings";
    static constexpr const char* NEXT_LEVEL_CATEGORY = "load_next_level";
    static constexpr const char* CURRENT_LEVEL_CATEGORY = "current_level";
    static constexpr const char* LOAD_LEVEL_CATEGORY = "load_level";

    // The one instance, or null before Register.
    static DebugPanelOptions* Current() { return _current.get(); }
    // Makes the instance and adds its options to the overlay's registry (again after a reset).
    static void Register();
    // Once the first scene of the run has loaded, registers the panel, whether or not the console
    // will open.
    static void RegisterOnFirstScene();

    const std::string& InputValue() const { return _levelValue; }
    // Notifies nobody.
    void SetInputValue(std::string value) { _levelValue = std::move(value); }

    void ShowMediationDebugger();
    void LoadNextLevel();
    void CompleteLevel();
    void FailLevel();
    // Loads the level given by InputValue, passed on as typed.
    void LoadLevel();

    // The panel's entries, in the order above; InputValue comes first.
    std::vector<engine::DebugOption> MakeOptions();

    DebugPanelOptionsPropertyChanged PropertyChanged;
    engine::Signal<DebugPanelOptions*, const PropertyChangedEventArgs&> StandardPropertyChanged;

protected:
    // Raises both notifications.
    void OnPropertyChanged(const std::string& propertyName);

private:
    friend struct DebugConsoleTestAccess;

    static inline std::unique_ptr<DebugPanelOptions> _current;
    std::string _levelValue;
};

} // namespace game
