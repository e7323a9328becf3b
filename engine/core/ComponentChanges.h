#pragma once

#include <cstdint>

namespace engine {

// Counts the components added to or removed from any object, so that a list kept of an object's
// components knows when to look again. Objects and the world count; anyone may read.
class ComponentChanges {
public:
    static std::uint64_t count() { return s_count; }

private:
    friend class GameObject;
    friend class World;

    static inline std::uint64_t s_count = 0;
};

} // namespace engine
