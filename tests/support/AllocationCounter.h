#pragma once

#include <cstddef>

namespace testsupport {

// Counts calls of the global operator new made while counting is on (this test binary replaces
// the global allocation functions).
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations since this counter was made.
    std::size_t Count() const;
};

} // namespace testsupport
