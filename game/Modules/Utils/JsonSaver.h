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
// Types convert through nlohmann's to_json/from_json. Writes are atomic; a file that does not parse
// is moved aside (kept, never overwritten) and reads as missing.
class JsonSaver {
public:
    // False (logged) when the file could not be written; the previous file then stays as it was.
    template <typename T>
    static bool Save(const std::string& fileName, const T& object) {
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

    static void Delete(const std::string& fileName);
    static std::filesystem::path PathOf(const std::string& fileName);

private:
    static std::optional<nlohmann::ordered_json> ReadJson(const std::string& fileName);
    static void SetAside(const std::string& fileName, const std::string& problem);
};

} // namespace game
