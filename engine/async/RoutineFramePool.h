#pragma once

#include <cstddef>

namespace engine {

// The memory that routine frames are made in. Frames are sorted into size classes of GRAIN bytes
// up to MAX_POOLED_SIZE; a frame that is let go goes on the free list of its class, and the next
// frame of that class takes it, so starting a routine of a size seen before allocates nothing.
// Larger frames come from the heap every time. Free blocks are kept until Release. Safe to use
// from any thread (one short lock), although routines themselves run on the main thread.
class RoutineFramePool {
public:
    static constexpr std::size_t GRAIN = 64;
    static constexpr std::size_t MAX_POOLED_SIZE = 4096;

    // A block of at least `size` bytes, aligned for any object; throws std::bad_alloc as
    // operator new does.
    static void* Allocate(std::size_t size);
    // Takes back a block that Allocate gave for the same `size`.
    static void Free(void* block, std::size_t size) noexcept;
    // Gives every free block back to the heap (blocks in use come back to the pool later).
    static void Release() noexcept;
    // Free blocks held for reuse, over every class (tests and diagnostics).
    static std::size_t FreeCount() noexcept;
};

} // namespace engine
