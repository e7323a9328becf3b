#pragma once

#include "game/WexoToolKit/Runtime/Core/DebugConsole/IDebugConsoleClickHandler.h"

#include <functional>
#include <memory>

namespace game {

// Decides when the debug console starts.
class IDCLauncherImplementation {
public:
    virtual ~IDCLauncherImplementation() = default;
    virtual void Start(IDebugConsoleClickHandler& handler) = 0;
};

// Opens the console when the remote flag "IsDebug" reads true now, or else at the first configuration
// update after which it reads true (and again at every later such update). The bus subscription is
// kept for the run.
class RemoteConfigImplementation : public IDCLauncherImplementation {
public:
    using FlagReader = std::function<bool()>;

    // Reads the flag from the remote configuration.
    RemoteConfigImplementation();
    // Reads the flag through `isDebug` (tests, other editions).
    explicit RemoteConfigImplementation(FlagReader isDebug) : _isDebug(std::move(isDebug)) {}

    void Start(IDebugConsoleClickHandler& handler) override;

private:
    FlagReader _isDebug;
};

// Opens the console at once; the development build's launcher, which this edition never makes.
class EditorImplementation : public IDCLauncherImplementation {
public:
    void Start(IDebugConsoleClickHandler& handler) override;
};

// Starts the console through the launcher this edition uses.
class DebugConsoleLauncher {
public:
    struct ImplementationFactory {
        // A new remote-configuration launcher, always.
        static std::unique_ptr<IDCLauncherImplementation> CreateImplementation();
    };

    static void Launch(IDebugConsoleClickHandler& handler);
};

} // namespace game
