#pragma once

#include "engine/signals/InlineFunction.h"

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// The handler list behind every event: handlers run in the order they were added, and the same
// callable may be added twice. Entries never move once made, and each carries a generation, so a
// token of a removed handler never reaches the handler that later takes its slot.
//
// Safe to change while it runs: a handler removed during a call (itself included) is not called
// later in that call and is destroyed only after the outermost call ends; one added during a call
// first runs on the next call; a nested call runs every live handler; the list may be destroyed
// by one of its own handlers, and the call then ends as soon as that handler returns.
//
// Adding allocates only when the list grows past every size it had before, and only for a
// handler larger than InlineFunction keeps inside; raising allocates nothing.
template <typename... Args>
class HandlerList {
public:
    using Handler = InlineFunction<void(Args...)>;
    // Never 0: a slot index (plus one) in the low half and the slot's generation in the high half.
    using Token = std::uint64_t;

    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;
    ~HandlerList() {
        if (_call != nullptr) HandStorageToOutermostCall();
    }

    // Adds a handler; returns the token Remove takes. An empty handler is refused with 0.
    Token Add(Handler handler) {
        if (!handler) return 0;
        const std::uint32_t index = TakeFreeSlot();
        Entry& entry = At(index);
        entry.handler = std::move(handler);
        entry.state = State::Live;
        Link(index);
        ++_liveCount;
        return (static_cast<Token>(entry.generation) << 32) | (static_cast<Token>(index) + 1);
    }

    // Removes the handler with this token; false when no live handler has it (0 included).
    bool Remove(Token token) {
        Entry* entry = Find(token);
        if (entry == nullptr) return false;
        Retire(static_cast<std::uint32_t>(token & 0xffffffffu) - 1);
        return true;
    }

    // Removes every handler.
    void Clear() {
        for (std::uint32_t index = _head; index != NONE;) {
            const std::uint32_t next = At(index).next;
            if (At(index).state == State::Live) Retire(index);
            index = next;
        }
    }

    // Calls every handler that was live when the call began and is still live when its turn comes.
    void Raise(Args... args) {
        if (_head == NONE) return;
        CallFrame frame(*this);
        const std::uint32_t last = _tail;
        for (std::uint32_t index = _head;; index = At(index).next) {
            Entry& entry = At(index);
            if (entry.state == State::Live) {
                entry.handler(args...);
                if (frame.listDestroyed) return;
            }
            if (index == last) break;
        }
    }

    // Makes room for `count` handlers, so that adding up to that many allocates nothing.
    void Reserve(std::size_t count) {
        while (_capacity < count) Grow();
    }

    std::size_t Count() const { return _liveCount; }
    bool Empty() const { return _liveCount == 0; }
    bool Contains(Token token) const { return const_cast<HandlerList*>(this)->Find(token) != nullptr; }

private:
    static constexpr std::uint32_t NONE = 0xffffffffu;
    enum class State : std::uint8_t { Free, Live, Removed };

    struct Entry {
        Handler handler;
        std::uint32_t generation = 1;
        std::uint32_t prev = NONE;
        std::uint32_t next = NONE; // the free list's link while the slot is free
        State state = State::Free;
    };
    using Blocks = std::vector<std::unique_ptr<Entry[]>>;

    // One per running call, on the caller's stack; the innermost is the list's _call.
    struct CallFrame {
        HandlerList* list;
        CallFrame* outer;
        bool listDestroyed = false;
        Blocks orphaned; // the outermost call frees a destroyed list's entries once handlers return

        explicit CallFrame(HandlerList& owner) : list(&owner), outer(owner._call) { owner._call = this; }
        CallFrame(const CallFrame&) = delete;
        CallFrame& operator=(const CallFrame&) = delete;
        ~CallFrame() {
            if (listDestroyed) return;
            list->_call = outer;
            if (outer == nullptr && list->_removedCount > 0) list->Sweep();
        }
    };

    // Block b holds slots [2^(b-1), 2^b), block 0 slot 0: a list that is never big costs little.
    static std::size_t BlockOf(std::uint32_t index) { return static_cast<std::size_t>(std::bit_width(index)); }
    static std::uint32_t BlockStart(std::size_t block) { return block == 0 ? 0 : 1u << (block - 1); }
    static std::uint32_t BlockSize(std::size_t block) { return block == 0 ? 1 : 1u << (block - 1); }

    Entry& At(std::uint32_t index) const {
        const std::size_t block = BlockOf(index);
        return _blocks[block][index - BlockStart(block)];
    }

    Entry* Find(Token token) {
        const std::uint64_t slot = token & 0xffffffffu;
        if (slot == 0 || slot > _capacity) return nullptr;
        Entry& entry = At(static_cast<std::uint32_t>(slot - 1));
        if (entry.state != State::Live || entry.generation != static_cast<std::uint32_t>(token >> 32)) return nullptr;
        return &entry;
    }

    void Grow() {
        const std::size_t block = _blocks.size();
        const std::uint32_t size = BlockSize(block);
        _blocks.push_back(std::make_unique<Entry[]>(size));
        // Pushed last to first, so slots are taken in index order.
        for (std::uint32_t i = size; i-- > 0;) {
            const std::uint32_t index = BlockStart(block) + i;
            At(index).next = _free;
            _free = index;
        }
        _capacity += size;
    }

    std::uint32_t TakeFreeSlot() {
        if (_free == NONE) Grow();
        const std::uint32_t index = _free;
        _free = At(index).next;
        return index;
    }

    void Link(std::uint32_t index) {
        Entry& entry = At(index);
        entry.prev = _tail;
        entry.next = NONE;
        if (_tail == NONE) _head = index;
        else At(_tail).next = index;
        _tail = index;
    }

    void Unlink(std::uint32_t index) {
        Entry& entry = At(index);
        if (entry.prev == NONE) _head = entry.next;
        else At(entry.prev).next = entry.next;
        if (entry.next == NONE) _tail = entry.prev;
        else At(entry.next).prev = entry.prev;
    }

    // Takes a live handler out of service: at once outside a call, after the outermost call inside one.
    void Retire(std::uint32_t index) {
        --_liveCount;
        if (_call != nullptr) {
            At(index).state = State::Removed;
            ++_removedCount;
            return;
        }
        Release(index);
    }

    // Frees a slot. The handler is destroyed last, since its captures' destructors may use the list.
    void Release(std::uint32_t index) {
        Entry& entry = At(index);
        Unlink(index);
        Handler handler = std::move(entry.handler);
        entry.state = State::Free;
        ++entry.generation;
        entry.next = _free;
        _free = index;
        handler.Reset();
    }

    void Sweep() {
        for (std::uint32_t index = _head; index != NONE && _removedCount > 0;) {
            const std::uint32_t next = At(index).next;
            if (At(index).state == State::Removed) {
                --_removedCount;
                Release(index);
            }
            index = next;
        }
    }

    void HandStorageToOutermostCall() {
        CallFrame* frame = _call;
        for (; frame->outer != nullptr; frame = frame->outer) frame->listDestroyed = true;
        frame->listDestroyed = true;
        frame->orphaned = std::move(_blocks);
    }

    Blocks _blocks;
    std::size_t _capacity = 0;
    std::size_t _liveCount = 0;
    std::size_t _removedCount = 0;
    std::uint32_t _head = NONE;
    std::uint32_t _tail = NONE;
    std::uint32_t _free = NONE;
    CallFrame* _call = nullptr;
};

} // namespace engine
