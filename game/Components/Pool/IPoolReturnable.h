#pragma once

namespace game {

// A pooled instance that wants to tidy up: called just before its pool takes it back.
class IPoolReturnable {
public:
    virtual ~IPoolReturnable() = default;
    virtual void ReturnToPool() = 0;
};

} // namespace game
