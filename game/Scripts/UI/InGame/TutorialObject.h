#pragma once

#include "engine/core/Component.h"
#include "engine/async/Routine.h"
#include "engine/signals/Signal.h"

#include <memory>

namespace game {

class InputObserver;

// A first-touch hint: it waits for the player's first touch (or first push of the stick), then
// removes its own object `deactivationDelay` seconds of real time later.
class TutorialObject : public engine::Component {
public:
    float deactivationDelay = 1.0f;

    TutorialObject();
    ~TutorialObject() override;

    // Whether the first touch has come (the object is on its way out).
    bool IsDismissed() const { return _dismissed; }

protected:
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnFirstTouch();
    engine::Routine DestroyLater();
    void DropObserver();

    std::unique_ptr<InputObserver> _inputObserver;
    engine::SubscriptionToken _touchToken = 0;
    bool _dismissed = false;
};

} // namespace game
