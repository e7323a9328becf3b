/*
 * Subscribes at once after the platform's start, otherwise through a handler whose weak pointer
 * expires with the service and is checked before use.
 */
#include "game/WexoToolKit/SDKImplementations/Firebase/FirebaseHookUp.h"

#include "game/WexoToolKit/SDKImplementations/Firebase/FirebaseInit.h"

namespace game {

engine::Task<void> FirebaseHookUp::InitializeAsync() {
    if (FirebaseInit::IsInited) {
        Subscribe();
    } else {
        FirebaseInit::OnInitComplete.Subscribe([alive = std::weak_ptr<FirebaseHookUp*>(_alive)] {
            if (std::shared_ptr<FirebaseHookUp*> self = alive.lock()) (*self)->Subscribe();
        });
    }
    co_return;
}

} // namespace game
