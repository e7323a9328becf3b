#pragma once

#include <deque>
#include <functional>

namespace game {

// Runs commands one at a time, oldest first. A command gets a completion callback; the next command
// starts inside that callback, so a command that never calls it holds the queue for good.
class CommandQueue {
public:
    using Command = std::function<void(std::function<void()> done)>;

    // Appends the command and runs it at once when the queue is idle.
    void TryExecuteCommand(Command command);
    // Runs the oldest command, or goes idle when there is none.
    void ExecuteNextCommand();
    // Drops every waiting command and goes idle.
    void Clear();

    bool isExecuting() const { return _isExecuting; }
    std::size_t Count() const { return _commands.size(); }

private:
    std::deque<Command> _commands;
    bool _isExecuting = false;
};

} // namespace game
