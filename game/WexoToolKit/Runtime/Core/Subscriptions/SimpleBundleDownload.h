#pragma once

#include "game/WexoToolKit/Runtime/Core/Subscriptions/IDownloadBundle.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/ISendLogEvent.h"

#include "engine/net/HttpFileCache.h"

#include <filesystem>
#include <memory>
#include <string>

namespace game {

struct OfferBundle;

// Fetches offer-screen bundles from the file server into a disk cache that keeps one version per
// bundle (a version that is not cached clears the whole cache first), with three attempts 500 ms
// apart, and builds the requested screen out of the bundle. Every outcome is sent as an event with
// the bundle name, game name, asset name and version.
class SimpleBundleDownload : public IDownloadBundle {
public:
    static constexpr int MAX_ATTEMPTS = 3;
    static constexpr int RETRY_DELAY_MS = 500;
    static constexpr const char* CACHE_FOLDER = "OfferBundles";

    // Caches under `cacheFolder`, or the data folder's CACHE_FOLDER when empty.
    SimpleBundleDownload(std::shared_ptr<ISendLogEvent> sendLogEvent, std::string bundleUrl, std::filesystem::path cacheFolder = {});

    // The server's base address; the game name follows it directly.
    std::string BundleUrl;

    engine::Task<engine::PrefabReference> DownloadBundle(std::string bundleName, std::string gameName, std::string assetName,
                                                         std::string version) override;

private:
    struct Request {
        std::string bundleName;
        std::string gameName;
        std::string assetName;
        std::string version;
    };

    void SendEvent(const char* eventName, const Request& request) const;
    // The screen built from a downloaded bundle, or unset (both reported).
    engine::PrefabReference LoadAsset(const OfferBundle& bundle, const Request& request) const;

    std::shared_ptr<ISendLogEvent> _sendLogEvent;
    engine::HttpFileCache _cache;
};

} // namespace game
