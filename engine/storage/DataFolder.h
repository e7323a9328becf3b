#pragma once

#include <filesystem>

namespace engine {

// The folder where the game keeps its persistent data (stored settings, data files):
// $XDG_DATA_HOME/coilfray, else $HOME/.local/share/coilfray, unless Set overrides it.
class DataFolder {
public:
    // The data folder, created when missing; a creation failure is logged and the path still returned.
    static std::filesystem::path Path();
    // The file `name` inside the data folder (no extension added).
    static std::filesystem::path File(const std::string& name);
    // Uses `path` from now on (the --data-dir option, tests); an empty path goes back to the default.
    static void Set(const std::filesystem::path& path);
    // The folder the environment names, ignoring any override; "./coilfray-data" when neither variable is set.
    static std::filesystem::path DefaultPath();
};

} // namespace engine
