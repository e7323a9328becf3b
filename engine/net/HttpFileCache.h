#pragma once

#include "engine/async/Task.h"
#include "engine/net/HttpMessage.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Downloaded files kept on disk, one version per key: a later request for the same version is
// answered from the disk without a request. Keys are any text; they never leave the cache folder.
class HttpFileCache {
public:
    explicit HttpFileCache(std::filesystem::path folder);

    // True when the file of `key` is on disk in exactly `version`.
    bool IsCached(const std::string& key, const std::string& version) const;
    // Where the file of `key` is (or would be) kept.
    std::filesystem::path EntryPath(const std::string& key) const;
    // The cached version of `key`, or none.
    std::optional<std::string> CachedVersion(const std::string& key) const;
    // Removes every entry of the cache.
    void Clear();

    // The path of `key`'s file in `version`: the cached one, or else the answer to `request`, stored
    // first (atomically, the version marker last). None, with the cache unchanged, when the request
    // got no answer (logged) or answered a failure status (logged with the status).
    Task<std::optional<std::filesystem::path>> GetFile(HttpRequest request, std::string key, std::string version);

private:
    std::filesystem::path VersionPath(const std::string& key) const;
    std::string FileName(const std::string& key) const;

    std::filesystem::path _folder;
};

} // namespace engine
