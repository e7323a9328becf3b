#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace engine {

// Blocks of one size that tweens and their callbacks are made in. A block that is let go goes on
// a free list and the next tween of that size takes it, so once a scene has run its busiest moment
// making tweens allocates nothing. Blocks are kept until the process ends. Main thread only, like
// every tween.
template <std::size_t Size, std::size_t Align>
class TweenBlocks {
public:
    static void* Take() {
        if (Node* node = s_free) {
            s_free = node->next;
            return node;
        }
        return ::operator new(Size < sizeof(Node) ? sizeof(Node) : Size, std::align_val_t{Align < alignof(Node) ? alignof(Node) : Align});
    }
    static void Give(void* block) {
        auto* node = static_cast<Node*>(block);
        node->next = s_free;
        s_free = node;
    }

private:
    struct Node {
        Node* next;
    };
    static inline Node* s_free = nullptr;
};

// The allocator that allocate_shared makes a tween (and its count block) with.
template <typename T>
struct TweenAllocator {
    using value_type = T;

    TweenAllocator() = default;
    template <typename U>
    TweenAllocator(const TweenAllocator<U>&) {}

    T* allocate(std::size_t count) {
        if (count != 1) return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t{alignof(T)}));
        return static_cast<T*>(TweenBlocks<sizeof(T), alignof(T)>::Take());
    }
    void deallocate(T* block, std::size_t count) {
        if (count != 1) {
            ::operator delete(block, std::align_val_t{alignof(T)});
            return;
        }
        TweenBlocks<sizeof(T), alignof(T)>::Give(block);
    }
    template <typename U>
    bool operator==(const TweenAllocator<U>&) const { return true; }
};

// std::make_shared, from the tween blocks.
template <typename T, typename... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
    return std::allocate_shared<T>(TweenAllocator<T>(), std::forward<Args>(args)...);
}

} // namespace engine
