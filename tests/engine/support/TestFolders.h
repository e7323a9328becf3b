#pragma once

#include "engine/log/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

// A fresh folder under the system temp folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "coilfray-test-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

    // Writes `text` to the file at `relative`, making its folders.
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::string Read(const std::string& relative) const {
        std::ifstream stream(_path / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    }

    // Names of the entries directly in the folder, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path _path;
};

// Records every log line at or above `minimum` while it lives.
class LogCapture {
public:
    explicit LogCapture(engine::LogLevel minimum = engine::LogLevel::Warning) {
        _token = engine::Log::AddHook([this, minimum](engine::LogLevel level, std::string_view message) {
            if (level >= minimum) lines.emplace_back(message);
        });
    }
    ~LogCapture() { engine::Log::RemoveHook(_token); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when some line contains every one of `parts`.
    bool Has(std::initializer_list<std::string_view> parts) const {
        for (const std::string& line : lines) {
            bool all = true;
            for (std::string_view part : parts) all = all && line.find(part) != std::string::npos;
            if (all) return true;
        }
        return false;
    }

    std::vector<std::string> lines;

private:
    std::uint64_t _token = 0;
};

} // namespace testsupport
