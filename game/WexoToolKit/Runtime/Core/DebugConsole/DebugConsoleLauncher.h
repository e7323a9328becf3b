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
// update after which it reads true (and again at every later such update), and only on a device that
// allows it (a debug build, or the local setting): a remote value alone never opens it. The bus
// subscription is kept for the run.
class RemoteConfigImplementation : public IDCLauncherImplementation {
public:
    using FlagReader = std::function<bool()>;

    // Reads the flag from the remote configuration and the permission from this device.
    RemoteConfigImplementation();
    // Reads the flag through `isDebug` and the permission through `allowedHere` (tests, other editions).
    RemoteConfigImplementation(FlagReader isDebug, FlagReader allowedHere) : _isDebug(std::move(isDebug)), _allowedHere(std::move(allowedHere)) {}

    void Start(IDebugConsoleClickHandler& handler) override;

private:
    bool ShouldOpen() const { return _isDebug() && _allowedHere(); }

    FlagReader _isDebug;
    FlagReader _allowedHere;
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

    // The stored setting that allows the console (and its log overlay) on a release build: 1.
    static constexpr const char* LOCAL_SETTING = "DebugConsoleAllowed";

    static void Launch(IDebugConsoleClickHandler& handler);
    // Whether this device allows the console: a debug build, or the local setting.
    static bool IsAllowedHere();
    // Whether the local setting asks for the console (and the on-screen log overlay) explicitly.
    static bool IsAllowedLocally();
};

} // namespace game
