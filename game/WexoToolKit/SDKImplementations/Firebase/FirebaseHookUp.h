#pragma once

#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"

#include <memory>

namespace game {

// The base of the platform's services that hook up once the platform has started: at once when it
// already has, else when it reports its start (each start before then adds one more handler, and
// none is ever removed). The start completes as soon as the hook-up is placed; a failure to place
// it faults the start. A handler left behind by a service that has gone does nothing.
class FirebaseHookUp : public ISDKInit {
public:
    FirebaseHookUp() = default;
    FirebaseHookUp(const FirebaseHookUp&) = delete;
    FirebaseHookUp& operator=(const FirebaseHookUp&) = delete;

    engine::Task<void> InitializeAsync() override;

protected:
    // Connects the service to the started platform.
    virtual void Subscribe() = 0;

private:
    // Lets a handler on the process-wide start event know whether this service still exists.
    std::shared_ptr<FirebaseHookUp*> _alive = std::make_shared<FirebaseHookUp*>(this);
};

} // namespace game
