#pragma once

#include "engine/assets/Asset.h"

#include <string>
#include <utility>

namespace game {

// Where the raw-file downloader finds the Git hosting service (resource
// "ToolkitDataFiles/GitLabDownloaderSettings"): its HTTPS address, such as "https://git.example.com".
// No host is built in; an edition that downloads files sets its own.
class GitLabDownloaderSettings : public engine::Asset {
public:
    static constexpr const char* RESOURCE_PATH = "ToolkitDataFiles/GitLabDownloaderSettings";

    void Deserialize(const engine::AssetReader& reader) override;
    const std::string& serviceAddress() const { return _serviceAddress; }
    void SetServiceAddress(std::string address) { _serviceAddress = std::move(address); }

private:
    std::string _serviceAddress;
};

// Registers the settings' asset type.
void RegisterGitLab();

} // namespace game
