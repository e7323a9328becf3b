#include "game/WexoToolKit/Runtime/Core/DebugConsole/DebugConsoleLauncher.h"

#include "game/WexoToolKit/Runtime/Core/DebugConsole/DebugConsole.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/RemoteConfigValues.h"

namespace game {

RemoteConfigImplementation::RemoteConfigImplementation() : _isDebug([] { return RemoteConfigValues::IsDebug(); }) {}

void RemoteConfigImplementation::Start(IDebugConsoleClickHandler& handler) {
    if (_isDebug()) {
        DebugConsole::Init(handler);
        return;
    }
    IDebugConsoleClickHandler* target = &handler;
    EventsObserver::Instance().SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated),
                                                [target, isDebug = _isDebug](EventPayload*) {
                                                    if (isDebug()) DebugConsole::Init(*target);
                                                });
}

void EditorImplementation::Start(IDebugConsoleClickHandler& handler) { DebugConsole::Init(handler); }

std::unique_ptr<IDCLauncherImplementation> DebugConsoleLauncher::ImplementationFactory::CreateImplementation() {
    return std::make_unique<RemoteConfigImplementation>();
}

void DebugConsoleLauncher::Launch(IDebugConsoleClickHandler& handler) { ImplementationFactory::CreateImplementation()->Start(handler); }

} // namespace game
