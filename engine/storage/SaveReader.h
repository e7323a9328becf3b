#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Reads a saved JSON document within limits, so that a damaged or hostile file can neither exhaust
// memory nor overflow the stack of the parser, the writer or the destructor of what it parses.
class SaveReader {
public:
    // Far above anything the game writes (its largest save is a few kilobytes).
    static constexpr std::size_t MAX_BYTES = 4 * 1024 * 1024;
    // Arrays and objects inside each other; the game's saves nest three or four deep.
    static constexpr int MAX_DEPTH = 64;

    enum class Outcome {
        Missing,    // no such file
        Read,       // `text` holds the file, within the limits
        Unreadable, // an I/O error: the file may be sound, so it must stay untouched
        Damaged     // too large or too deeply nested; `problem` says which
    };

    struct Result {
        Outcome outcome = Outcome::Missing;
        std::string text;
        std::string problem;
    };

    static Result Read(const std::filesystem::path& path);
    // False when arrays and objects nest deeper than `maxDepth` anywhere in the JSON text (strings
    // are skipped, so brackets inside them do not count).
    static bool NestingWithin(std::string_view text, int maxDepth = MAX_DEPTH);
};

} // namespace engine
