#pragma once

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace game {

// Writes objects as compact JSON to named files in the persistent data folder and reads them back.
// Types convert through nlohmann's to_json/from_json. Writes are atomic; a file that does not parse,
// or is too large or too deeply nested to be a save, is moved aside (kept, never overwritten) and
// reads as missing. A name is a plain file name inside the data folder: one with a folder part
// ("../x", "a/b"), ".", ".." or an empty one is refused with an error.
class JsonSaver {
public:
    // False (logged) when the file could not be written; the previous file then stays as it was.
    template <typename T>
    static bool Save(const std::string& fileName, const T& object) {
        if (!IsPlainFileName(fileName, "write")) return false;
        const std::string text = nlohmann::ordered_json(object).dump();
        if (!engine::AtomicFile::WriteAtomically(PathOf(fileName), text)) {
            engine::Log::Error("[Json Saver] Could not write {}", PathOf(fileName).string());
            return false;
        }
        return true;
    }

    // The object, or none when the file is missing, unreadable or damaged.
    template <typename T>
    static std::optional<T> Load(const std::string& fileName) {
        std::optional<nlohmann::ordered_json> json = ReadJson(fileName);
        if (!json) return std::nullopt;
        try {
            return json->get<T>();
        } catch (const std::exception& error) {
            SetAside(fileName, error.what());
            return std::nullopt;
        }
    }

    // The parsed document, or none when the file is missing, unreadable or damaged (set aside).
    static std::optional<nlohmann::ordered_json> LoadJson(const std::string& fileName) { return ReadJson(fileName); }
    static void Delete(const std::string& fileName);
    static std::filesystem::path PathOf(const std::string& fileName);
    // Moves the damaged file aside (kept, never overwritten) and logs `problem`.
    static void SetAside(const std::string& fileName, const std::string& problem);
    // True for a plain file name; otherwise logs that the `action` on it is refused.
    static bool IsPlainFileName(const std::string& fileName, const char* action);

private:
    static std::optional<nlohmann::ordered_json> ReadJson(const std::string& fileName);
};

} // namespace game
