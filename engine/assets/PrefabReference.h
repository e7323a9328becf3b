#pragma once

#include <string>

namespace engine {

// A field naming a prefab ({"$prefab": "Snake/BotSnake"}); resolving the name is the prefab system's job.
struct PrefabReference {
    std::string name;

    // True when a prefab is named.
    bool IsSet() const { return !name.empty(); }
    bool operator==(const PrefabReference&) const = default;
};

} // namespace engine
