#pragma once

#include "game/WexoToolKit/SDKImplementations/Firebase/FirebaseHookUp.h"

namespace game {

// The platform's ad-impression reporting; it hooks up once the platform has started.
class FirebaseImpressionHandler : public FirebaseHookUp {
public:
    // "[SDKes] Firebase Analytics Initilize" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "FirebaseImpressionHandler"; }

protected:
    // The impression reporter is not connected in this edition.
    void Subscribe() override {}
};

} // namespace game
