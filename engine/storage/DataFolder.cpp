/*
 * Works out the data folder on each call: the override when one is set, else the environment. File
 * goes through Path, so merely asking for a file's path also creates the folder. Only the override
 * is remembered, and setting it does not alter paths handed out earlier.
 */
#include "engine/storage/DataFolder.h"

#include "engine/log/Log.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

std::filesystem::path& Override() {
    static std::filesystem::path path;
    return path;
}

} // namespace

std::filesystem::path DataFolder::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset.
    if (xdg && *xdg) return std::filesystem::path(xdg) / "coilfray";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "coilfray";
    return std::filesystem::path("coilfray-data");
}

std::filesystem::path DataFolder::Path() {
    const std::filesystem::path path = Override().empty() ? DefaultPath() : Override();
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) {
        std::filesystem::create_directories(path, error);
        if (error) Log::Error("[DataFolder] cannot create {}: {}", path.string(), error.message());
    }
    return path;
}

std::filesystem::path DataFolder::File(const std::string& name) { return Path() / name; }

void DataFolder::Set(const std::filesystem::path& path) { Override() = path; }

} // namespace engine
