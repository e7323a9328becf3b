#pragma once

#include <map>
#include <string>

namespace game {

// Where the offer-screen downloader reports what became of each request.
class ISendLogEvent {
public:
    virtual ~ISendLogEvent() = default;
    virtual void SendLogEvent(const std::string& eventName, const std::map<std::string, std::string>& eventData) = 0;
};

} // namespace game
