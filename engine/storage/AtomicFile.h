#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe writes: a file is either its old content or its new one.
class AtomicFile {
public:
    // Writes `text` to a temporary file beside `path`, flushes and syncs it, then renames it over
    // `path`. On any failure logs an error, removes the temporary file, leaves `path` untouched and
    // returns false.
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view text);
    // The whole content of the file, or none when it is missing or unreadable (unreadable is logged).
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);
    // Renames a damaged file to "<name>.corrupt-<unix time>" (with "-2", "-3"... when taken) and logs
    // `reason`; returns the new path, or none (logged) when the rename failed.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view reason);
    // Removes the temporary files that writes stopped midway (a crash, a kill) left in `folder`;
    // returns how many (each logged). Call before anything writes there.
    static int RemoveInterruptedWrites(const std::filesystem::path& folder);

    // For tests that stop the game between two writes: while a gate is set, each write asks it
    // first, and a write it refuses leaves the disk as it was (false returned, logged) as if the
    // game had stopped before it. An empty gate lets every write through.
    using WriteGate = std::function<bool(const std::filesystem::path&)>;
    static void SetWriteGate(WriteGate gate);
};

} // namespace engine
