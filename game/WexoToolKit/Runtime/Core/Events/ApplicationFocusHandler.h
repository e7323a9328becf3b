#pragma once

#include "engine/core/Component.h"
#include "engine/signals/Signal.h"

namespace game {

// Raises "ApplicationPause" when the application loses focus and "ApplicationResume" when it gains it,
// each with an empty payload. Survives scene loads.
class ApplicationFocusHandler : public engine::Component {
public:
    static constexpr const char* ApplicationPauseEvent = "ApplicationPause";
    static constexpr const char* ApplicationResumeEvent = "ApplicationResume";

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::SubscriptionToken _focusToken = 0;
};

} // namespace game
