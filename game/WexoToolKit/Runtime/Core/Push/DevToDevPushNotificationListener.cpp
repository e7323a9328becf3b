/*
 * Forwards push callbacks to the event bus. Each public method picks an action and a payload key,
 * and Raise builds the event name and sends it; the listener itself keeps no state.
 */
#include "game/WexoToolKit/Runtime/Core/Push/DevToDevPushNotificationListener.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"

namespace game {

namespace {

// The payload lives on this stack frame and is passed by pointer, so it is valid only until Raise
// returns.
void Raise(PushActionsEnum action, const char* key, const std::string& value) {
    EventPayload payload{{key, value}};
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::PushNotification, action), &payload);
}

} // namespace

void DevToDevPushNotificationListener::RaisePushOpened(const std::string& message) { Raise(PushActionsEnum::PushOpened, "message", message); }

void DevToDevPushNotificationListener::RaisePushReceived(const std::string& message) { Raise(PushActionsEnum::PushReceived, "message", message); }

void DevToDevPushNotificationListener::RaisePushRegistered(bool success, const std::string& token) {
    // The token goes out under the same key on failure too; only the event name tells the outcomes
    // apart.
    Raise(success ? PushActionsEnum::PushRegisteredSuccess : PushActionsEnum::PushRegisteredError, "token", token);
}

} // namespace game
