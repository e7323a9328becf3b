#pragma once

#include "game/WexoToolKit/SDKImplementations/Firebase/FirebaseHookUp.h"

namespace game {

// The platform's crash reporting; it hooks up once the platform has started.
class FirebaseCrashlytics : public FirebaseHookUp {
public:
    // "[SDKes] FirebaseCrashlytics Initilize" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "FirebaseCrashlytics"; }

protected:
    // The crash reporter is not connected in this edition.
    void Subscribe() override {}
};

} // namespace game
