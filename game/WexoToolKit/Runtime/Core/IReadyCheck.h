#pragma once

namespace game {

// A manager that reports when its outside service is ready.
class IReadyCheck {
public:
    virtual ~IReadyCheck() = default;
    virtual bool IsReady() const = 0;
};

} // namespace game
