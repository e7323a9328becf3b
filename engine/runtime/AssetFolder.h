#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Finds the folder of the game's assets, so that the built game runs wherever it is put. In order:
// the folder named by the setting (--assets-dir, else the COILFRAY_ASSETS environment variable),
// "assets" beside the executable (the build tree), then "../share/coilfray/assets" from it (an
// installed game). A folder counts only when it holds "Resources".
class AssetFolder {
public:
    // The folder found from `setting` (may be empty) and the executable's path; nullopt with
    // `error` naming every place looked at when none holds the assets. A setting that names a
    // folder without the assets fails at once rather than falling back.
    static std::optional<std::filesystem::path> Find(const std::string& setting, const std::filesystem::path& executable,
                                                     std::string& error);
    // The running executable's path (from /proc/self/exe, else `argv0`).
    static std::filesystem::path Executable(const char* argv0);

    static constexpr const char* ENVIRONMENT_VARIABLE = "COILFRAY_ASSETS";
};

} // namespace engine
