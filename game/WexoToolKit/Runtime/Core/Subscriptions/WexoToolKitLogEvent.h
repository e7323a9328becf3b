#pragma once

#include "game/WexoToolKit/Runtime/Core/Subscriptions/ISendLogEvent.h"

namespace game {

// Sends the downloader's events as design events of the current toolkit's analytics.
class WexoToolKitLogEvent : public ISendLogEvent {
public:
    void SendLogEvent(const std::string& eventName, const std::map<std::string, std::string>& eventData) override;
};

} // namespace game
