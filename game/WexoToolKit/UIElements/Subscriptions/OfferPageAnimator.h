#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

// The animation controller of one page of a downloaded offer screen's carousel: the trigger "Show"
// grows the page in, "Hide" shrinks it away (both on real time, as an offer may cover a paused game).
class OfferPageAnimator : public engine::Component {
public:
    static constexpr const char* SHOW = "Show";
    static constexpr const char* HIDE = "Hide";
    static constexpr float DURATION = 0.2f;

    // Fires a trigger; an unknown one is ignored.
    void SetTrigger(const std::string& trigger);
    const std::string& LastTrigger() const { return _lastTrigger; }

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    std::string _lastTrigger;
};

} // namespace game
