#pragma once

#include "game/WexoToolKit/Runtime/Core/Subscriptions/IDownloadBundle.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/ISendLogEvent.h"

#include "engine/net/HttpFileCache.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct OfferBundle;

// Where offer screens may come from: https addresses of the allowed hosts only (redirects may not
// leave the address's origin), checked before any request is made.
struct OfferDownloadPolicy {
    std::vector<std::string> allowedHosts;
    // A certificate trusted besides the system's (a test server's); empty for none.
    std::string trustedCertificateFile;

    // The allowed hosts of the shipped subscription settings.
    static OfferDownloadPolicy FromSettings();
    // Why `url` may not be fetched, or "" when it may.
    std::string Refusal(const std::string& url) const;
    // A request for `url` under this policy, its body capped at `maxBytes`.
    engine::HttpRequest Request(const std::string& url, std::size_t maxBytes) const;
};

// Fetches offer-screen bundles from the file server into a disk cache that keeps one version per
// bundle (a version that is not cached clears the whole cache first), with three attempts 500 ms
// apart, and builds the requested screen out of the bundle. The server's manifest
// ("<game>/Android/manifest.json": {"bundles": {name: {"version", "sha256"}}}) names the digest of
// each bundle version; a bundle that is not listed, or whose SHA-256 differs, is refused, cached or
// not. Every outcome is sent as an event with the bundle name, game name, asset name and version.
class SimpleBundleDownload : public IDownloadBundle {
public:
    static constexpr int MAX_ATTEMPTS = 3;
    static constexpr int RETRY_DELAY_MS = 500;
    static constexpr const char* CACHE_FOLDER = "OfferBundles";
    static constexpr const char* MANIFEST_NAME = "manifest.json";
    static constexpr std::size_t MAX_MANIFEST_BYTES = 64 * 1024;

    // Caches under `cacheFolder`, or the data folder's CACHE_FOLDER when empty; downloads under
    // `policy` (the shipped settings' when none is given).
    SimpleBundleDownload(std::shared_ptr<ISendLogEvent> sendLogEvent, std::string bundleUrl, std::filesystem::path cacheFolder = {},
                         std::optional<OfferDownloadPolicy> policy = std::nullopt);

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
    // The SHA-256 (lower-case hex) the manifest gives for the bundle's version, or none (logged).
    engine::Task<std::optional<std::string>> ManifestDigest(Request request) const;
    // The screen built from a downloaded bundle, or unset (both reported).
    engine::PrefabReference LoadAsset(const OfferBundle& bundle, const Request& request) const;

    std::shared_ptr<ISendLogEvent> _sendLogEvent;
    engine::HttpFileCache _cache;
    OfferDownloadPolicy _policy;
};

} // namespace game
