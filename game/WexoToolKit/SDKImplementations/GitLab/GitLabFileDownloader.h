#pragma once

#include "engine/async/Task.h"
#include "engine/net/HttpMessage.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// Fetches the raw content of one file of a repository through the Git hosting service's REST API
// (projects API, version 4), authenticated by a private access token when one is given. Keeps
// nothing between downloads: every download is a fresh request with no earlier header or cookie.
// The token is only ever sent, over https, in the "PRIVATE-TOKEN" header; it is never logged.
class GitLabFileDownloader {
public:
    // The most of an error answer's body that the error line shows.
    static constexpr std::size_t MAX_LOGGED_BODY = 1024;

    // The service address of the settings followed by "/api/v4/projects/".
    static std::string API_URL();
    // An answer's body as the error line shows it: cut at MAX_LOGGED_BODY, with control characters
    // and backslashes written as escapes, so a server cannot forge log lines or terminal codes.
    static std::string LoggableBody(std::string_view body);

    // The file path is the plain path in the repository ("docs/guide.md"); every piece is escaped.
    GitLabFileDownloader(std::string repoId, std::string filePath, std::string branch, std::string token);

    // The answer to the file's raw address, whatever its status (the caller checks it); a request
    // that got no answer ends as status 500 with no body. Never faults. The task owns what it needs,
    // so the downloader may go before it ends.
    engine::Task<engine::HttpResponse> DownloadFile() const;
    // One GET of `address`; no answer (logged as "Error: <reason>") gives status 500 and no body.
    engine::Task<engine::HttpResponse> GetRequest(std::string address) const;

    const std::string RepoId;
    const std::string FilePath;
    const std::string Branch;

private:
    static engine::Task<engine::HttpResponse> Download(std::string address, std::string token);
    static engine::Task<engine::HttpResponse> Get(std::string address, std::string token);

    const std::string Token;
};

} // namespace game
