/*
 * Chooses when the debug console starts. Launch makes a launcher and calls its Start, which either
 * opens the console at once or leaves a bus handler that tries again at each remote configuration
 * update. Both ways need the remote flag and this device's permission.
 */
#include "game/WexoToolKit/Runtime/Core/DebugConsole/DebugConsoleLauncher.h"

#include "game/WexoToolKit/Runtime/Core/DebugConsole/DebugConsole.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/RemoteConfigValues.h"

#include "engine/log/Log.h"
#include "engine/storage/StoredSettings.h"

namespace game {

RemoteConfigImplementation::RemoteConfigImplementation()
    : _isDebug([] { return RemoteConfigValues::IsDebug(); }), _allowedHere([] { return DebugConsoleLauncher::IsAllowedHere(); }) {}

void RemoteConfigImplementation::Start(IDebugConsoleClickHandler& handler) {
    // A flag that is already true on a device without permission also falls through to the
    // subscription below; the warning is then logged at the next update, not here.
    if (ShouldOpen()) {
        DebugConsole::Init(handler);
        return;
    }
    IDebugConsoleClickHandler* target = &handler;
    // The lambda copies both readers instead of capturing this, because Launch destroys the
    // launcher as soon as Start returns. The handler is held by pointer only, so it must live as
    // long as the subscription.
    EventsObserver::Instance().SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated),
                                                [target, isDebug = _isDebug, allowedHere = _allowedHere](EventPayload*) {
                                                    // Both readers are called afresh at each update, so
                                                    // a changed flag or local setting takes effect then.
                                                    if (!isDebug()) return;
                                                    if (allowedHere()) DebugConsole::Init(*target);
                                                    else engine::Log::Warning("[DebugConsoleLauncher] The remote configuration asks for the debug console; "
                                                                              "this device does not allow it");
                                                });
}

void EditorImplementation::Start(IDebugConsoleClickHandler& handler) { DebugConsole::Init(handler); }

std::unique_ptr<IDCLauncherImplementation> DebugConsoleLauncher::ImplementationFactory::CreateImplementation() {
    return std::make_unique<RemoteConfigImplementation>();
}

void DebugConsoleLauncher::Launch(IDebugConsoleClickHandler& handler) { ImplementationFactory::CreateImplementation()->Start(handler); }

bool DebugConsoleLauncher::IsAllowedHere() {
#ifndef NDEBUG
    return true;
#else
    return IsAllowedLocally();
#endif
}

// A missing setting reads as 0 and refuses; no value other than exactly 1 allows the console.
bool DebugConsoleLauncher::IsAllowedLocally() { return engine::StoredSettings::GetInt(LOCAL_SETTING, 0) == 1; }

} // namespace game
