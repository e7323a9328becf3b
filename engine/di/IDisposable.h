#pragma once

namespace engine {

// A service that releases what it holds when the container that made it is disposed.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    // Called once, before the owning container frees the object (in reverse creation order).
    virtual void Dispose() = 0;
};

} // namespace engine
