#pragma once

#include <string>

namespace engine {

// A field that names something for the asset catalogue to load later, without loading it now:
// {"$ref": "path"} (an asset), {"$prefab": "name"} (a prefab) or a plain string key.
struct AssetReference {
    std::string key;

    // True when something is named.
    bool IsSet() const { return !key.empty(); }
    bool operator==(const AssetReference&) const = default;
};

} // namespace engine
