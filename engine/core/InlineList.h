#pragma once

#include <array>
#include <cstddef>

namespace engine {

// A list of at most N values kept inside the object itself: copying, filling and clearing it
// never touch the heap. Values beyond the capacity are refused (PushBack returns false).
template <typename T, std::size_t N>
class InlineList {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    InlineList() = default;

    // Appends a copy of `value`; false (list unchanged) when the list already holds N values.
    bool PushBack(const T& value) {
        if (_size == N) return false;
        _items[_size++] = value;
        return true;
    }
    // Empties the list; the values left behind are reset to T{}.
    void Clear() {
        for (std::size_t i = 0; i < _size; ++i) _items[i] = T{};
        _size = 0;
    }

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    static constexpr std::size_t capacity() { return N; }
    bool full() const { return _size == N; }

    // The value at `index`; the caller keeps index below size().
    T& operator[](std::size_t index) { return _items[index]; }
    const T& operator[](std::size_t index) const { return _items[index]; }
    // The first and last values; the caller keeps the list non-empty.
    T& front() { return _items[0]; }
    const T& front() const { return _items[0]; }
    T& back() { return _items[_size - 1]; }
    const T& back() const { return _items[_size - 1]; }

    iterator begin() { return _items.data(); }
    iterator end() { return _items.data() + _size; }
    const_iterator begin() const { return _items.data(); }
    const_iterator end() const { return _items.data() + _size; }

    // The same values in the same order (what lies beyond size() does not count).
    friend bool operator==(const InlineList& a, const InlineList& b) {
        if (a._size != b._size) return false;
        for (std::size_t i = 0; i < a._size; ++i) {
            if (!(a._items[i] == b._items[i])) return false;
        }
        return true;
    }

private:
    std::array<T, N> _items{};
    std::size_t _size = 0;
};

} // namespace engine
