#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

// The preview model's animation switch. The engine has no animator state machine, so the sample
// keeps the name of the state it was asked to play.
class AnimControllerSample : public engine::Component {
public:
    static constexpr const char* VICTORY_STATE = "VictoryIdle";

    // Plays the state "VictoryIdle".
    void EnableVictory() { _playedState = VICTORY_STATE; }

    // The state played last (empty before any).
    const std::string& playedState() const { return _playedState; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::string _playedState;
};

} // namespace game
