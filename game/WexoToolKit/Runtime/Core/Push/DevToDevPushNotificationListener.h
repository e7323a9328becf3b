#pragma once

#include <string>

namespace game {

// Turns a push service's callbacks into the toolkit's push bus events.
class DevToDevPushNotificationListener {
public:
    // "PushNotificationPushOpened" with {"message": message}.
    void RaisePushOpened(const std::string& message);
    // "PushNotificationPushReceived" with {"message": message}.
    void RaisePushReceived(const std::string& message);
    // "PushNotificationPushRegisteredSuccess" when `success`, else "PushNotificationPushRegisteredError",
    // with {"token": token}.
    void RaisePushRegistered(bool success, const std::string& token);
};

} // namespace game
