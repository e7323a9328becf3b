/*
 * Builds a raw-file address from the settings and the escaped repository pieces, then fetches it.
 * DownloadFile goes through Download, which logs the outcome, while GetRequest goes straight to
 * Get, where a std::exception becomes a status 500 answer. The inner coroutines are static and
 * take their strings by value, so they hold no reference to the downloader while suspended.
 */
#include "game/WexoToolKit/SDKImplementations/GitLab/GitLabFileDownloader.h"

#include "game/WexoToolKit/SDKImplementations/GitLab/GitLabDownloaderSettings.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

namespace game {

std::string GitLabFileDownloader::API_URL() {
    const GitLabDownloaderSettings* settings = engine::Resources::Load<GitLabDownloaderSettings>(GitLabDownloaderSettings::RESOURCE_PATH);
    // Without the settings asset the result is just "/api/v4/projects/", with no scheme or host.
    return (settings ? settings->serviceAddress() : std::string()) + "/api/v4/projects/";
}

GitLabFileDownloader::GitLabFileDownloader(std::string repoId, std::string filePath, std::string branch, std::string token)
    : RepoId(std::move(repoId)), FilePath(std::move(filePath)), Branch(std::move(branch)), Token(std::move(token)) {}

engine::Task<engine::HttpResponse> GitLabFileDownloader::DownloadFile() const {
    // Each piece is escaped, so no id, path or branch can change the address around it (a file in a
    // folder becomes "folder%2Ffile", as the service expects).
    return Download(API_URL() + engine::Url::EscapeComponent(RepoId) + "/repository/files/" + engine::Url::EscapeComponent(FilePath) +
                        "/raw?ref=" + engine::Url::EscapeComponent(Branch),
                    Token);
}

std::string GitLabFileDownloader::LoggableBody(std::string_view body) {
    std::string text;
    // The limit counts body bytes before escaping, so the text can grow longer: a 1500-byte body
    // shows 1024 bytes and ends with "... (476 more bytes)".
    const std::size_t shown = std::min(body.size(), MAX_LOGGED_BODY);
    for (std::size_t i = 0; i < shown; ++i) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could compare as below
        // 0x20 and be escaped instead of passing unchanged.
        const auto byte = static_cast<unsigned char>(body[i]);
        // Doubling the backslash keeps a literal "\x0A" in the body distinct from a newline, which
        // is written as \x0A.
        if (byte == '\\') {
            text += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            text += fmt::format("\\x{:02X}", byte);
        } else {
            text += body[i];
        }
    }
    if (body.size() > shown) text += fmt::format("... ({} more bytes)", body.size() - shown);
    return text;
}

engine::Task<engine::HttpResponse> GitLabFileDownloader::GetRequest(std::string address) const { return Get(std::move(address), Token); }

engine::Task<engine::HttpResponse> GitLabFileDownloader::Download(std::string address, std::string token) {
    engine::HttpResponse response = co_await Get(std::move(address), std::move(token));
    if (response.IsSuccessStatusCode()) {
        engine::Log::Info("File downloaded successfully");
    } else {
        // A request that got no answer arrives here as status 500, so this line follows the one
        // Get has logged.
        engine::Log::Error("Error: {}\n{}", engine::HttpStatusName(response.status), LoggableBody(response.body));
    }
    co_return response;
}

engine::Task<engine::HttpResponse> GitLabFileDownloader::Get(std::string address, std::string token) {
    engine::HttpRequest request{.url = std::move(address), .followRedirects = true};
    std::string failure;
    try {
        if (!token.empty()) {
            // Thrown inside the try, so a token with a non-https address ends as a logged error
            // and status 500, with no request sent.
            if (engine::Url::Scheme(request.url) != "https") throw engine::HttpError("An access token is only sent over https");
            request.headers.push_back({"PRIVATE-TOKEN", std::move(token)});
        }
        co_return co_await engine::Http::Get(std::move(request));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    engine::Log::Error("Error: {}", failure);
    co_return engine::HttpResponse{.status = 500};
}

} // namespace game
