#pragma once

#include <cstddef>

namespace benchsupport {

// Counts the calls of malloc, calloc, realloc and the aligned forms made while a counter lives
// (this executable puts its own allocation functions in front of the C library's). Every operator
// new reaches malloc, so C and C++ allocations alike are counted.
class MallocCounter {
public:
    MallocCounter();
    ~MallocCounter();
    MallocCounter(const MallocCounter&) = delete;
    MallocCounter& operator=(const MallocCounter&) = delete;

    std::size_t Count() const;
};

// With COILFRAY_MALLOC_TRACE set, the first counted allocations keep their call stacks; Print
// writes them to standard output (symbols need the executable's own dynamic symbols).
struct MallocTrace {
    static void Arm();
    static void Disarm();
    static void Print();
    // The traces kept so far, and forgetting those kept since (a frame that is not to be looked at).
    static int Mark();
    static void Rollback(int mark);
};

} // namespace benchsupport
