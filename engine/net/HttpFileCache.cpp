/*
 * Stores downloads as pairs of files in one folder, the body in ".data" and its version text in
 * ".version". GetFile answers from the disk when the stored version matches, and otherwise
 * downloads through Http::Get and rewrites the pair. An entry counts as cached only when both
 * files exist, so the version file acts as the mark of a finished write.
 */
#include "engine/net/HttpFileCache.h"

#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/storage/AtomicFile.h"

#include <fmt/format.h>

#include <cctype>
#include <system_error>
#include <utility>

namespace engine {

HttpFileCache::HttpFileCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

// The key "a/b.png" becomes "a%2Fb%2Epng". An empty key becomes a lone "%", which no other key can
// produce because an escape has two hex digits after its "%".
std::string HttpFileCache::FileName(const std::string& key) const {
    // Letters, digits, "-" and "_" stay; everything else (dots and separators included) is escaped,
    // so no key can name a path outside the folder or clash with a version marker.
    std::string name;
    for (unsigned char c : key) {
        if (std::isalnum(c) || c == '-' || c == '_') {
            name += static_cast<char>(c);
        } else {
            name += fmt::format("%{:02X}", c);
        }
    }
    return name.empty() ? "%" : name;
}

std::filesystem::path HttpFileCache::EntryPath(const std::string& key) const { return _folder / (FileName(key) + ".data"); }

std::filesystem::path HttpFileCache::VersionPath(const std::string& key) const { return _folder / (FileName(key) + ".version"); }

std::optional<std::string> HttpFileCache::CachedVersion(const std::string& key) const {
    // With an error_code the checks report false instead of throwing, so an unreadable entry
    // counts as absent.
    std::error_code error;
    if (!std::filesystem::is_regular_file(EntryPath(key), error)) return std::nullopt;
    if (!std::filesystem::is_regular_file(VersionPath(key), error)) return std::nullopt;
    return AtomicFile::ReadAll(VersionPath(key));
}

// A missing entry gives an empty optional, which equals no version, not even an empty one.
bool HttpFileCache::IsCached(const std::string& key, const std::string& version) const { return CachedVersion(key) == version; }

void HttpFileCache::Clear() {
    std::error_code error;
    // Takes the folder itself away too; GetFile creates it again before it writes.
    std::filesystem::remove_all(_folder, error);
    if (error) Log::Error("[HttpFileCache] Could not clear {}: {}", _folder.string(), error.message());
}

Task<std::optional<std::filesystem::path>> HttpFileCache::GetFile(HttpRequest request, std::string key, std::string version) {
    if (IsCached(key, version)) co_return EntryPath(key);
    HttpResponse response;
    try {
        response = co_await Http::Get(std::move(request));
    } catch (const HttpError& error) {
        Log::Error("[HttpFileCache] Download of \"{}\" failed: {}", key, error.what());
        co_return std::nullopt;
    }
    if (!response.IsSuccessStatusCode()) {
        Log::Error("[HttpFileCache] Download of \"{}\" answered {}", key, response.status);
        co_return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    // The marker goes last and is removed first: a half-written entry never reads as cached.
    std::filesystem::remove(VersionPath(key), error);
    // The || stops at the first failure, so the version is not written when the body could not be.
    // With the old marker removed, the next GetFile then downloads again.
    if (!AtomicFile::WriteAtomically(EntryPath(key), response.body) || !AtomicFile::WriteAtomically(VersionPath(key), version)) {
        co_return std::nullopt;
    }
    co_return EntryPath(key);
}

} // namespace engine
