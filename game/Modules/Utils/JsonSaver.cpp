/*
 * Guards file names, reads saved JSON and moves damaged files out of the way. ReadJson checks the
 * name, lets SaveReader classify the file, then parses the text, and each failure ends as an empty
 * result. Only damaged files are moved; missing and unreadable ones are left alone.
 */
#include "game/Modules/Utils/JsonSaver.h"

#include "engine/assets/JsonText.h"
#include "engine/storage/SaveReader.h"

#include <system_error>
#include <nlohmann/json.hpp>

namespace game {

bool JsonSaver::IsPlainFileName(const std::string& fileName, const char* action) {
    // The explicit length of 3 keeps the null character in the set; built from the bare literal,
    // the string would stop before it.
    const bool plain = !fileName.empty() && fileName != "." && fileName != ".." &&
                       fileName.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
    if (!plain) engine::Log::Error("[Json Saver] Refused to {} '{}': not a plain file name inside the data folder", action, fileName);
    return plain;
}

std::filesystem::path JsonSaver::PathOf(const std::string& fileName) { return engine::DataFolder::File(fileName); }

void JsonSaver::Delete(const std::string& fileName) {
    if (!IsPlainFileName(fileName, "delete")) return;
    std::error_code error;
    // The error_code overload does not throw on a file system error, and a file that is already
    // gone is no error.
    std::filesystem::remove(PathOf(fileName), error);
}

std::optional<nlohmann::ordered_json> JsonSaver::ReadJson(const std::string& fileName) {
    if (!IsPlainFileName(fileName, "read")) return std::nullopt;
    const std::filesystem::path path = PathOf(fileName);
    const engine::SaveReader::Result read = engine::SaveReader::Read(path);
    switch (read.outcome) {
    case engine::SaveReader::Outcome::Missing:
        engine::Log::Info("[Json Saver] File Exists False");
        return std::nullopt;
    case engine::SaveReader::Outcome::Unreadable:
        engine::Log::Error("[Json Saver] Could not read {}", path.string());
        return std::nullopt;
    case engine::SaveReader::Outcome::Damaged:
        SetAside(fileName, read.problem);
        return std::nullopt;
    case engine::SaveReader::Outcome::Read: break;
    }
    nlohmann::ordered_json json = engine::JsonText::ParseOrdered(read.text);
    // The parser reports bad text through a discarded value, so this check must come before the
    // document is used.
    if (json.is_discarded()) {
        SetAside(fileName, "not valid JSON");
        return std::nullopt;
    }
    return json;
}

void JsonSaver::SetAside(const std::string& fileName, const std::string& problem) {
    const std::filesystem::path path = PathOf(fileName);
    std::optional<std::filesystem::path> aside = engine::AtomicFile::MoveAside(path, problem);
    // Logged even when the move failed, in which case the message says so in place of the new
    // path.
    engine::Log::Error("[Json Saver] {} is damaged ({}); kept as {} and the defaults are used", path.string(), problem,
                       aside ? aside->string() : std::string("(could not be moved)"));
}

} // namespace game
