#pragma once

#include <string>
#include <vector>

namespace engine {

class AssetReader;

// Base of configuration assets: objects read from a JSON file under the assets root. The registry
// owns every loaded asset for the whole run; holders keep raw pointers to them.
class Asset {
public:
    Asset() = default;
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // The file name without folder or extension ("Coins" for "Variables/Coins"); empty when made in code.
    const std::string& name() const { return _name; }
    // The registry path, relative to the assets root and without extension; empty when made in code.
    const std::string& path() const { return _path; }
    // The catalogue labels listed under "$labels".
    const std::vector<std::string>& labels() const { return _labels; }

    // Reads the asset's fields; a field left out keeps its C++ default. Errors go through the reader,
    // which fails the load. Derived types call their base's Deserialize first.
    virtual void Deserialize(const AssetReader& reader);

protected:
    // Runs once, after the fields are read and before Load returns the asset. In a cycle of
    // references an asset met again may still be reading its own fields.
    virtual void OnLoaded() {}

private:
    friend class AssetRegistry;

    std::string _name;
    std::string _path;
    std::vector<std::string> _labels;
};

} // namespace engine
