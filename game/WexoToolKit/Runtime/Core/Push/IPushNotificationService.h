#pragma once

#include <memory>

namespace game {

// A push-notification service.
class IPushNotificationService {
public:
    virtual ~IPushNotificationService() = default;
    virtual void Init() = 0;
};

// This edition's push service: does nothing.
class DummyPushNotificationService : public IPushNotificationService {
public:
    void Init() override;
};

// Chooses the push service: always the dummy in this edition.
class PushNotificationFactory {
public:
    static std::unique_ptr<IPushNotificationService> CreatePushNotificationService() {
        return std::make_unique<DummyPushNotificationService>();
    }
};

} // namespace game
