#pragma once

#include "engine/assets/Asset.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

// Creates and owns configuration assets: a JSON file "<root>/<path>.json" whose "$type" names a
// registered type becomes one instance for the whole run (loading a path again gives the same
// object). A broken file fails loudly: an Error names the file (and the field), and Load gives null.
class AssetRegistry {
public:
    using Factory = std::function<std::unique_ptr<Asset>()>;

    // Makes `typeName` (the "$type" value) create a T; registering a name again replaces its factory.
    template <typename T>
        requires std::is_base_of_v<Asset, T> && std::is_default_constructible_v<T>
    static void RegisterType(const std::string& typeName) {
        RegisterFactory(typeName, [] { return std::make_unique<T>(); });
    }
    static void RegisterFactory(const std::string& typeName, Factory factory);
    static bool HasType(const std::string& typeName);

    // The folder asset paths are relative to (the executable passes COILFRAY_ASSETS_DIR).
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The asset at `path` ("Variables/Coins", a ".json" suffix is allowed), loading it on first use;
    // null with an Error naming the file when it is missing or broken.
    static Asset* Load(const std::string& path);
    // As Load, and null with an Error when the asset is not a T.
    template <typename T>
        requires std::is_base_of_v<Asset, T>
    static T* Load(const std::string& path) {
        Asset* asset = Load(path);
        if (!asset) return nullptr;
        T* typed = dynamic_cast<T*>(asset);
        if (!typed) LogWrongType(path);
        return typed;
    }
    // True when the asset file exists (nothing is loaded or logged).
    static bool Exists(const std::string& path);
    // The asset already loaded at `path`, or null; never loads.
    static Asset* Find(const std::string& path);
    // `path` without a ".json" suffix or leading slash: the form assets are keyed by.
    static std::string Normalize(const std::string& path);
    // The file of an asset path.
    static std::filesystem::path FileOf(const std::string& path);

private:
    friend struct AssetRegistryTestAccess;

    // Destroys every loaded asset and forgets failures; type registrations stay. Any pointer to an
    // asset dangles afterwards, so a run never does this.
    static void Clear();

    static void LogWrongType(const std::string& path);
};

} // namespace engine
