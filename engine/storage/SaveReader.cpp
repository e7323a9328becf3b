/*
 * Loads a save file into memory and judges it before any parser sees it. Read checks that the path
 * is a readable file, takes in at most one byte more than MAX_BYTES, and then applies the size and
 * nesting limits. The nesting check is a flat scan without recursion, so deep input cannot exhaust
 * its own stack.
 */
#include "engine/storage/SaveReader.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

// Counts open brackets and stops at the first one past the limit: "[[1]]" reaches depth 2, so it
// passes with maxDepth 2 and fails with 1. The text need not be valid JSON, and bracket kinds are
// not matched.
bool SaveReader::NestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and an escaped backslash does not hide the quote that follows it.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Stray closing brackets never take the depth below zero, so they cannot offset later
            // opening ones.
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

SaveReader::Result SaveReader::Read(const std::filesystem::path& path) {
    Result result;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return result;
    if (std::filesystem::is_directory(path, error)) {
        result.outcome = Outcome::Unreadable;
        Log::Error("[SaveReader] cannot read {}: it is a folder", path.string());
        return result;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        result.outcome = Outcome::Unreadable;
        Log::Error("[SaveReader] cannot read {}: {}", path.string(), std::strerror(errno));
        return result;
    }
    // One byte past the expected size tells a file that grew or lied about its size (a pipe, a
    // device) from a whole one; nothing past the limit is ever read.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A 100-byte file gets a buffer of 101 and normally fills 100 of it. When the size is unknown,
    // the limit itself is assumed.
    const std::size_t expected = error ? MAX_BYTES : static_cast<std::size_t>(std::min<std::uintmax_t>(size, MAX_BYTES));
    result.text.resize(expected + 1);
    stream.read(result.text.data(), static_cast<std::streamsize>(result.text.size()));
    if (stream.bad()) {
        result.outcome = Outcome::Unreadable;
        result.text.clear();
        Log::Error("[SaveReader] cannot read {}: read failed", path.string());
        return result;
    }
    // Reaching the end early is normal here and does not set badbit; gcount gives the bytes that
    // really arrived.
    result.text.resize(static_cast<std::size_t>(stream.gcount()));
    // A short first read of a file that said it was larger: read on up to the limit.
    if (result.text.size() > expected && result.text.size() <= MAX_BYTES) {
        // Reached when the extra byte arrived too, so the file holds more than it reported. The
        // rest is sized to bring the total to MAX_BYTES + 1 at most, enough to show that the limit
        // was passed.
        std::string rest(MAX_BYTES + 1 - result.text.size(), '\0');
        stream.read(rest.data(), static_cast<std::streamsize>(rest.size()));
        result.text.append(rest.data(), static_cast<std::size_t>(stream.gcount()));
    }
    if (result.text.size() > MAX_BYTES) {
        result.outcome = Outcome::Damaged;
        result.problem = "larger than " + std::to_string(MAX_BYTES) + " bytes";
    } else if (!NestingWithin(result.text)) {
        result.outcome = Outcome::Damaged;
        result.problem = "nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
    } else {
        result.outcome = Outcome::Read;
        return result;
    }
    // Refused content is dropped, so a Damaged result carries only its problem.
    result.text.clear();
    result.text.shrink_to_fit();
    return result;
}

} // namespace engine
