#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <typename Signature, std::size_t Capacity = 32>
class InlineFunction;

// A move-only callable that keeps its target inside itself when the target fits in `Capacity`
// bytes (a lambda holding a few pointers, or a std::function), so that making one allocates
// nothing; a larger target goes to the heap. Calling an empty one is a fault.
template <typename... Args, std::size_t Capacity>
class InlineFunction<void(Args...), Capacity> {
public:
    InlineFunction() noexcept = default;
    InlineFunction(std::nullptr_t) noexcept {}

    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, InlineFunction> && std::is_invocable_v<std::decay_t<F>&, Args...>)
    InlineFunction(F&& target) {
        using T = std::decay_t<F>;
        if constexpr (CanBeEmpty<T>) {
            if (!target) return;
        }
        if constexpr (FitsInside<T>) {
            ::new (static_cast<void*>(_storage)) T(std::forward<F>(target));
            _ops = &INSIDE_OPS<T>;
        } else {
            ::new (static_cast<void*>(_storage)) T*(new T(std::forward<F>(target)));
            _ops = &HEAP_OPS<T>;
        }
    }

    InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    void operator()(Args... args) const { _ops->invoke(_storage, std::forward<Args>(args)...); }
    explicit operator bool() const noexcept { return _ops != nullptr; }

    // Destroys the target; the function is empty afterwards.
    void Reset() noexcept {
        if (_ops == nullptr) return;
        const Ops* ops = _ops;
        _ops = nullptr;
        ops->destroy(_storage);
    }

    // Whether a target of type T is kept inside (and so costs no allocation).
    template <typename T>
    static constexpr bool FitsInside = sizeof(T) <= Capacity && alignof(T) <= alignof(std::max_align_t) &&
                                       std::is_nothrow_move_constructible_v<T>;

private:
    struct Ops {
        void (*invoke)(void* storage, Args... args);
        void (*move)(void* from, void* to) noexcept;
        void (*destroy)(void* storage) noexcept;
    };

    template <typename T>
    static constexpr bool CanBeEmpty = std::is_pointer_v<T> || std::is_member_pointer_v<T> ||
                                       std::is_same_v<T, std::function<void(Args...)>>;

    template <typename T>
    static constexpr Ops INSIDE_OPS{
        [](void* storage, Args... args) { (*static_cast<T*>(storage))(std::forward<Args>(args)...); },
        [](void* from, void* to) noexcept {
            ::new (to) T(std::move(*static_cast<T*>(from)));
            static_cast<T*>(from)->~T();
        },
        [](void* storage) noexcept { static_cast<T*>(storage)->~T(); },
    };
    template <typename T>
    static constexpr Ops HEAP_OPS{
        [](void* storage, Args... args) { (**static_cast<T**>(storage))(std::forward<Args>(args)...); },
        [](void* from, void* to) noexcept { ::new (to) T*(*static_cast<T**>(from)); },
        [](void* storage) noexcept { delete *static_cast<T**>(storage); },
    };

    void TakeFrom(InlineFunction& other) noexcept {
        if (other._ops == nullptr) return;
        other._ops->move(other._storage, _storage);
        _ops = other._ops;
        other._ops = nullptr;
    }

    alignas(std::max_align_t) mutable unsigned char _storage[Capacity];
    const Ops* _ops = nullptr;
};

} // namespace engine
