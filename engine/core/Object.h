#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <string>
#include <vector>

namespace engine {

// Base of everything that lives in a scene (game objects and their components). Each object
// holds a slot in one table; a slot's generation grows when its object dies, so a weak handle
// (Ref) made before can tell that its object is gone even after the slot is reused.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t SlotIndex() const { return _slot; }
    std::uint32_t SlotGeneration() const { return _generation; }

    // The object that owns this slot and generation now, or null when it has died.
    static Object* Find(std::uint32_t slot, std::uint32_t generation);

private:
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

// A weak handle to a scene object: IsAlive() turns false once the object is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            _slot = object->SlotIndex();
            _generation = object->SlotGeneration();
            _object = object;
        }
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    bool IsAlive() const { return _object != nullptr && Object::Find(_slot, _generation) != nullptr; }
    // The object, or null when it has been destroyed (or was never set).
    T* Get() const { return IsAlive() ? _object : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return IsAlive(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
    T* _object = nullptr;
};

} // namespace engine
