#pragma once

#include "game/WexoToolKit/Runtime/Core/IReadyCheck.h"
#include "game/WexoToolKit/Runtime/Core/Push/IPushNotificationService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {

// The door to a push service: listens for the four push events and writes a line for each. Created in
// start-up step 2, started in step 7.
class PushNotificationManager : public IReadyCheck {
public:
    PushNotificationManager();
    ~PushNotificationManager();
    PushNotificationManager(const PushNotificationManager&) = delete;
    PushNotificationManager& operator=(const PushNotificationManager&) = delete;

    // Starts the service; ready from then on.
    void Init();
    bool IsReady() const override { return _isReady; }

private:
    bool _isReady = false;
    std::unique_ptr<IPushNotificationService> _pushNotificationService;
    std::vector<std::pair<std::string, std::uint64_t>> _subscriptions;
};

} // namespace game
