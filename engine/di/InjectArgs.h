#pragma once

#include "engine/di/BindingId.h"

namespace engine {

// Parameter wrappers for Construct methods and FromConstructor: a plain T* parameter is required
// (a missing binding logs an error and passes null); these change how one parameter is resolved.

// A dependency that may be absent: null without an error when there is no binding.
//   void Construct(engine::Optional<IAnalytics> analytics);
template <typename T, IdLiteral Id = IdLiteral{}>
struct Optional {
    T* value = nullptr;

    T* Get() const { return value; }
    T* operator->() const { return value; }
    operator T*() const { return value; }
    explicit operator bool() const { return value != nullptr; }
};

// A dependency bound with an id: a string or an enumeration value.
//   void Construct(engine::WithId<Transform, "SpawnRoot"> root, engine::WithId<ISound, Channel::Music> music);
template <typename T, IdLiteral Id>
struct WithId {
    T* value = nullptr;

    T* Get() const { return value; }
    T* operator->() const { return value; }
    operator T*() const { return value; }
    explicit operator bool() const { return value != nullptr; }
};

} // namespace engine
