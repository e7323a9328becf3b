/*
 * Recycles the memory of coroutine frames through one singly linked free list per size class, with
 * a spin lock around the shared lists and their count. Allocate takes the block freed last in the
 * class and turns to the heap when that list is empty or the size is above the pooled limit. Free
 * works out the class from the size again, so both calls must be given the same size.
 */
#include "engine/async/RoutineFramePool.h"

#include <array>
#include <atomic>
#include <new>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define COILFRAY_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define COILFRAY_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define COILFRAY_POISON(address, size) ((void)(address), (void)(size))
#define COILFRAY_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace engine {

namespace {

// The link lies in the free block itself, so the lists need no memory of their own.
struct FreeBlock {
    FreeBlock* next;
};

constexpr std::size_t CLASS_COUNT = RoutineFramePool::MAX_POOLED_SIZE / RoutineFramePool::GRAIN;

// Plain data with constant initialisation and no destructor: frames freed while the process
// exits still find their lists.
constinit std::array<FreeBlock*, CLASS_COUNT> g_free{};
constinit std::size_t g_freeCount = 0;
constinit std::atomic_flag g_lock{};

class Lock {
public:
    Lock() noexcept {
        while (g_lock.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    ~Lock() { g_lock.clear(std::memory_order_release); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
};

// The class of a size, counted from 0 for 1..GRAIN bytes; CLASS_COUNT and above are not pooled.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / RoutineFramePool::GRAIN; }

// The bytes a block of the class really has: a 100-byte frame falls in class 1 (99 / 64) and gets
// 128.
std::size_t ClassSize(std::size_t index) { return (index + 1) * RoutineFramePool::GRAIN; }

} // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    const std::size_t index = ClassOf(size);
    if (index >= CLASS_COUNT) return ::operator new(size);
    {
        Lock lock;
        if (FreeBlock* block = g_free[index]) {
            COILFRAY_UNPOISON(block, ClassSize(index));
            g_free[index] = block->next;
            --g_freeCount;
            return block;
        }
    }
    // Rounded up to the full class size, because the block may later be handed to a larger frame
    // of the same class.
    return ::operator new(ClassSize(index));
}

void RoutineFramePool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t index = ClassOf(size);
    if (index >= CLASS_COUNT) {
        ::operator delete(block);
        return;
    }
    auto* node = static_cast<FreeBlock*>(block);
    Lock lock;
    node->next = g_free[index];
    g_free[index] = node;
    ++g_freeCount;
    // A frame used after it was let go is caught by the address sanitizer.
    COILFRAY_POISON(reinterpret_cast<char*>(node) + sizeof(FreeBlock), ClassSize(index) - sizeof(FreeBlock));
}

void RoutineFramePool::Release() noexcept {
    std::array<FreeBlock*, CLASS_COUNT> lists{};
    {
        Lock lock;
        // The lists are only copied and emptied under the lock; the slower heap calls come after
        // it, so other threads wait briefly.
        lists = g_free;
        g_free.fill(nullptr);
        g_freeCount = 0;
    }
    for (std::size_t index = 0; index < CLASS_COUNT; ++index) {
        for (FreeBlock* block = lists[index]; block;) {
            // Read before the delete, as the link goes away with the block.
            FreeBlock* next = block->next;
            COILFRAY_UNPOISON(block, ClassSize(index));
            ::operator delete(block);
            block = next;
        }
    }
}

std::size_t RoutineFramePool::FreeCount() noexcept {
    Lock lock;
    return g_freeCount;
}

} // namespace engine
