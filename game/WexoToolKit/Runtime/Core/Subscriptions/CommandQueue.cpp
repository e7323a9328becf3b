/*
 * Chains queued commands through their completion callbacks, which capture the queue, so it must
 * outlive them.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/CommandQueue.h"

namespace game {

void CommandQueue::TryExecuteCommand(Command command) {
    _commands.push_back(std::move(command));
    if (!_isExecuting) ExecuteNextCommand();
}

void CommandQueue::ExecuteNextCommand() {
    if (_commands.empty()) {
        _isExecuting = false;
        return;
    }
    _isExecuting = true;
    // Taken off the deque before it runs, because the command may complete or queue another one
    // synchronously.
    Command command = std::move(_commands.front());
    _commands.pop_front();
    command([this] { ExecuteNextCommand(); });
}

void CommandQueue::Clear() {
    _commands.clear();
    _isExecuting = false;
}

} // namespace game
