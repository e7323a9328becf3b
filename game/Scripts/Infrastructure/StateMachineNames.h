/*
 * Holds the id that creating and fetching the machine must share.
 */
#pragma once

namespace game {

struct StateMachineNames {
    static constexpr const char* GameLoopStateMachine = "GameLoopStateMachine";
};

} // namespace game
