#pragma once

#include <cstdint>

namespace engine {

// Names one started routine. A default handle is invalid; a handle stays safe to use after its
// routine ended (RoutineScheduler::IsRunning answers false, Stop does nothing).
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : _id(id) {}

    // False for the default handle and for the handle of a routine that could not start.
    bool IsValid() const { return _id != 0; }
    std::uint64_t Id() const { return _id; }
    bool operator==(const RoutineHandle& other) const = default;

private:
    std::uint64_t _id = 0;
};

} // namespace engine
