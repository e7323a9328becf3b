/*
 * Locates the assets folder by trying candidates in order of priority and testing each for its
 * Resources subfolder. An explicit choice, from the setting or the environment, is final; the
 * places around the executable are tried only when there is none. Executable supplies the path
 * those places are derived from.
 */
#include "engine/runtime/AssetFolder.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace engine {

namespace {

bool HoldsAssets(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code overload makes a missing or unreadable folder answer false instead of
    // throwing.
    return std::filesystem::is_directory(folder / "Resources", error);
}

} // namespace

std::optional<std::filesystem::path> AssetFolder::Find(const std::string& setting,
                                                       const std::filesystem::path& executable, std::string& error) {
    std::string chosen = setting;
    std::string source = "--assets-dir";
    if (chosen.empty()) {
        // Read only when the setting is empty; a variable that is set but empty counts as not set.
        if (const char* variable = std::getenv(ENVIRONMENT_VARIABLE); variable && *variable) {
            chosen = variable;
            source = ENVIRONMENT_VARIABLE;
        }
    }
    if (!chosen.empty()) {
        if (HoldsAssets(chosen)) return std::filesystem::path(chosen);
        error = "the assets folder " + chosen + " (from " + source + ") has no Resources folder";
        return std::nullopt;
    }
    const std::filesystem::path folder = executable.parent_path();
    // Normalising folds ".." textually, without touching the disk: an executable in /opt/game/bin
    // gives /opt/game/share/coilfray/assets.
    const std::vector<std::filesystem::path> candidates = {
        (folder / "assets").lexically_normal(), (folder / ".." / "share" / "coilfray" / "assets").lexically_normal()};
    for (const std::filesystem::path& candidate : candidates) {
        if (HoldsAssets(candidate)) return candidate;
    }
    error = "no assets folder found; looked at";
    for (const std::filesystem::path& candidate : candidates) error += " " + candidate.string();
    error += " (set --assets-dir or " + std::string(ENVIRONMENT_VARIABLE) + ")";
    return std::nullopt;
}

std::filesystem::path AssetFolder::Executable(const char* argv0) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return path;
    // A relative argv0 is resolved against the current directory. Null is replaced by "" because a
    // path cannot be built from a null pointer.
    return std::filesystem::absolute(argv0 ? argv0 : "", error);
}

} // namespace engine
