#include "game/Modules/Utils/JsonSaver.h"

#include <system_error>
#include <nlohmann/json.hpp>

namespace game {

std::filesystem::path JsonSaver::PathOf(const std::string& fileName) { return engine::DataFolder::File(fileName); }

void JsonSaver::Delete(const std::string& fileName) {
    std::error_code error;
    std::filesystem::remove(PathOf(fileName), error);
}

std::optional<nlohmann::ordered_json> JsonSaver::ReadJson(const std::string& fileName) {
    const std::filesystem::path path = PathOf(fileName);
    if (!std::filesystem::exists(path)) {
        engine::Log::Info("[Json Saver] File Exists False");
        return std::nullopt;
    }
    std::optional<std::string> text = engine::AtomicFile::ReadAll(path);
    if (!text) {
        engine::Log::Error("[Json Saver] Could not read {}", path.string());
        return std::nullopt;
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        SetAside(fileName, "not valid JSON");
        return std::nullopt;
    }
    return json;
}

void JsonSaver::SetAside(const std::string& fileName, const std::string& problem) {
    const std::filesystem::path path = PathOf(fileName);
    std::optional<std::filesystem::path> aside = engine::AtomicFile::MoveAside(path, problem);
    engine::Log::Error("[Json Saver] {} is damaged ({}); kept as {} and the defaults are used", path.string(), problem,
                       aside ? aside->string() : std::string("(could not be moved)"));
}

} // namespace game
