/*
 * Translates the engine's focus signal into bus events between Awake and OnDestroy, which share
 * the subscription token.
 */
#include "game/WexoToolKit/Runtime/Core/Events/ApplicationFocusHandler.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace game {

void ApplicationFocusHandler::Awake() {
    WexoGamesLoger::DebugLog("[ApplicationFocusHandler]");
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // The lambda captures nothing from the component. Passing EventPayload{} gives handlers a
    // pointer to an empty map, not null.
    _focusToken = engine::Application::focusChanged.Subscribe([](bool focused) {
        EventsObserver::Instance().RaiseEvent(focused ? ApplicationResumeEvent : ApplicationPauseEvent, EventPayload{});
    });
}

void ApplicationFocusHandler::OnDestroy() { engine::Application::focusChanged.Unsubscribe(_focusToken); }

} // namespace game
