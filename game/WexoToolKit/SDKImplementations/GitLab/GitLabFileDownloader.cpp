#include "game/WexoToolKit/SDKImplementations/GitLab/GitLabFileDownloader.h"

#include "game/WexoToolKit/SDKImplementations/GitLab/GitLabDownloaderSettings.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"

#include <exception>
#include <utility>

namespace game {

std::string GitLabFileDownloader::API_URL() {
    const GitLabDownloaderSettings* settings = engine::Resources::Load<GitLabDownloaderSettings>(GitLabDownloaderSettings::RESOURCE_PATH);
    return (settings ? settings->serviceAddress() : std::string()) + "/api/v4/projects/";
}

GitLabFileDownloader::GitLabFileDownloader(std::string repoId, std::string filePath, std::string branch, std::string token)
    : RepoId(std::move(repoId)), FilePath(std::move(filePath)), Branch(std::move(branch)), Token(std::move(token)) {}

engine::Task<engine::HttpResponse> GitLabFileDownloader::DownloadFile() const {
    // The file path arrives in the escaped form the service expects, so nothing is escaped here.
    return Download(API_URL() + RepoId + "/repository/files/" + FilePath + "/raw?ref=" + Branch, Token);
}

engine::Task<engine::HttpResponse> GitLabFileDownloader::GetRequest(std::string address) const { return Get(std::move(address), Token); }

engine::Task<engine::HttpResponse> GitLabFileDownloader::Download(std::string address, std::string token) {
    engine::HttpResponse response = co_await Get(std::move(address), std::move(token));
    if (response.IsSuccessStatusCode()) {
        engine::Log::Info("File downloaded successfully");
    } else {
        engine::Log::Error("Error: {}\n{}", engine::HttpStatusName(response.status), response.body);
    }
    co_return response;
}

engine::Task<engine::HttpResponse> GitLabFileDownloader::Get(std::string address, std::string token) {
    engine::HttpRequest request{.url = std::move(address), .followRedirects = true};
    std::string failure;
    try {
        if (!token.empty()) {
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
