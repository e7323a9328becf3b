#pragma once

#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// The ad requests that pass the ad manager's gates, as it announces them on the event bus
// ("InterstitialRequest", "RewardedRequest" with "ad_placement"), oldest first, from its making on.
class AdRequestLog {
public:
    AdRequestLog() {
        for (const char* name : {"InterstitialRequest", "RewardedRequest"}) {
            // The list is shared with the handler, so a bus that outlives this log writes nowhere harmful.
            game::EventsObserver::Instance().SubscribeToEvent(name, [placements = _placements](game::EventPayload* payload) {
                placements->push_back(game::payload::GetText(payload, game::ObservableEventKeys::AdPlacement));
            });
        }
    }
    AdRequestLog(const AdRequestLog&) = delete;
    AdRequestLog& operator=(const AdRequestLog&) = delete;

    const std::vector<std::string>& placements() const { return *_placements; }

private:
    std::shared_ptr<std::vector<std::string>> _placements = std::make_shared<std::vector<std::string>>();
};

} // namespace testsupport
