/*
 * Logs push events from the bus and owns the push service. The constructor subscribes one handler
 * per push action and then creates the service, Init starts it, and the destructor removes the
 * subscriptions. Init must be called separately, and until then the manager reports not ready.
 */
#include "game/WexoToolKit/Runtime/Core/PushNotificationManager.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

#include "engine/log/Log.h"

namespace game {

void DummyPushNotificationService::Init() { WexoGamesLoger::DebugLog("DummyPushNotification: Init"); }

PushNotificationManager::PushNotificationManager() {
    const std::pair<PushActionsEnum, const char*> handlers[] = {
        {PushActionsEnum::PushOpened, "PushNotificationManager OnPushOpened"},
        {PushActionsEnum::PushReceived, "PushNotificationManager OnPushReceived"},
        {PushActionsEnum::PushRegisteredSuccess, "PushNotificationManager OnPushRegisteredSuccess"},
        {PushActionsEnum::PushRegisteredError, "PushNotificationManager OnPushRegisteredError"},
    };
    EventsObserver& bus = EventsObserver::Instance();
    for (const auto& [action, line] : handlers) {
        const std::string name = EventsNameCreator::GetName(GameLoopEnum::PushNotification, action);
        // An owned copy that the handler captures by value, so it does not depend on this loop's
        // variables.
        const std::string text = line;
        // The name is kept beside the token because unsubscribing needs both.
        _subscriptions.emplace_back(name, bus.SubscribeToEvent(name, [text](EventPayload*) { engine::Log::Info("{}", text); }));
    }
    // Init uses this pointer without a null check, which holds because the factory returns a newly
    // made object.
    _pushNotificationService = PushNotificationFactory::CreatePushNotificationService();
}

PushNotificationManager::~PushNotificationManager() {
    EventsObserver& bus = EventsObserver::Instance();
    for (const auto& [name, token] : _subscriptions) bus.UnsubscribeFromEvent(name, token);
}

void PushNotificationManager::Init() {
    // Readiness is set only after the service's Init has returned.
    _pushNotificationService->Init();
    _isReady = true;
}

} // namespace game
