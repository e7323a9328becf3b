#pragma once

#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"

#include "engine/signals/Signal.h"

namespace game {

// The analytics platform's start-up. The platform is not connected in this edition: the start
// completes at once, IsInited stays false and OnInitComplete is never raised.
class FirebaseInit : public ISDKInit {
public:
    // True once the platform has started, for the whole process.
    static inline bool IsInited = false;
    // Raised once the platform has started; handlers stay for the whole process.
    static inline engine::Signal<> OnInitComplete;

    engine::Task<void> InitializeAsync() override { return engine::CompletedTask(); }
    // "[SDKes] FirebaseApp Initilize" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "FirebaseInit"; }
};

} // namespace game
