#pragma once

namespace engine {
class Transform;
}

namespace game {

// Where the off-screen pointer points.
class IGetTarget {
public:
    virtual ~IGetTarget() = default;
    // The transform to point at, or null when there is none.
    virtual engine::Transform* GetTarget() const = 0;
};

} // namespace game
