/*
 * Turns a bundle name, asset name and version into a registered offer screen. DownloadBundle first
 * checks the names and the address, then prepares the disk cache, and on each attempt fetches the
 * manifest's digest, obtains the bundle file, compares its SHA-256 and parses it. LoadAsset builds
 * the screen from the parsed bundle. The digest check stands between the file and the parser, so
 * the order of these steps matters. Failures are logged and come back as an unset reference.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SimpleBundleDownload.h"

#include "game/WexoToolKit/Runtime/Core/Subscriptions/OfferBundle.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubUtils.h"
#include "game/WexoToolKit/UIElements/Subscriptions/RemoteOfferScreenBuilder.h"

#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"

#include "engine/assets/JsonText.h"
#include "engine/async/Delay.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/storage/DataFolder.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <nlohmann/json.hpp>

namespace game {

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    // Room for one byte beyond the limit lets an oversized file come back longer than maxBytes,
    // instead of passing for a complete file of exactly that size.
    text.resize(maxBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cut to the bytes really read; a file shorter than the buffer is the usual case, not an
    // error.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

std::string Join(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

// Gives 64 lower-case digits, high half of each byte first, so the byte 0xA7 becomes "a7". If the
// digest cannot be computed the text is empty.
std::string Sha256Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += HEX[digest[i] >> 4];
        text += HEX[digest[i] & 0x0F];
    }
    return text;
}

} // namespace

OfferDownloadPolicy OfferDownloadPolicy::FromSettings() { return OfferDownloadPolicy{SDKSettings::Instance().subscriptionSettings().remoteSubAllowedHosts, {}}; }

std::string OfferDownloadPolicy::Refusal(const std::string& url) const {
    if (engine::Url::Scheme(url) != "https") return "only https addresses are fetched";
    const std::string host = engine::Url::Host(url);
    // The host must equal a list entry in full, so a subdomain needs an entry of its own, and an
    // empty list refuses every address.
    if (host.empty() || std::find(allowedHosts.begin(), allowedHosts.end(), host) == allowedHosts.end()) return "the host is not an allowed offer server";
    return {};
}

// Used for the manifest and the bundle alike, so both get the same redirect and certificate rules
// and differ only in their size limit.
engine::HttpRequest OfferDownloadPolicy::Request(const std::string& url, std::size_t maxBytes) const {
    engine::HttpRequest request;
    request.url = url;
    request.sameOriginRedirectsOnly = true;
    request.maxBodyBytes = maxBytes;
    request.trustedCertificateFile = trustedCertificateFile;
    return request;
}

SimpleBundleDownload::SimpleBundleDownload(std::shared_ptr<ISendLogEvent> sendLogEvent, std::string bundleUrl, std::filesystem::path cacheFolder,
                                           std::optional<OfferDownloadPolicy> policy)
    : BundleUrl(std::move(bundleUrl)), _sendLogEvent(std::move(sendLogEvent)),
      _cache(cacheFolder.empty() ? engine::DataFolder::Path() / CACHE_FOLDER : std::move(cacheFolder)),
      _policy(policy ? std::move(*policy) : OfferDownloadPolicy::FromSettings()) {}

// Each failure, from a bad status to a missing entry, is thrown inside the try and ends in the
// single warning at the bottom. The caller then sees no digest and counts the attempt as failed.
engine::Task<std::optional<std::string>> SimpleBundleDownload::ManifestDigest(Request request) const {
    const std::string url = RemoteSubUtils::GetBundleAddress(BundleUrl, request.gameName, MANIFEST_NAME);
    std::string failure;
    try {
        const engine::HttpResponse response = co_await engine::Http::Get(_policy.Request(url, MAX_MANIFEST_BYTES));
        if (!response.IsSuccessStatusCode()) throw engine::HttpError("it answered " + std::to_string(response.status));
        const nlohmann::json manifest = engine::JsonText::Parse(response.body);
        const nlohmann::json* entry = nullptr;
        // Every level is tested before it is indexed; any other shape leaves entry null and leads
        // to the error below.
        if (manifest.is_object() && manifest.contains("bundles") && manifest["bundles"].is_object() && manifest["bundles"].contains(request.bundleName)) {
            entry = &manifest["bundles"][request.bundleName];
        }
        // The version must match exactly: if the manifest lists "4" while "3" is requested, its
        // digest belongs to another file and is not used.
        if (!entry || !entry->is_object() || entry->value("version", "") != request.version || !(*entry)["sha256"].is_string()) {
            throw engine::HttpError("it lists no digest for version " + request.version + " of " + request.bundleName);
        }
        std::string digest = (*entry)["sha256"].get<std::string>();
        // The later comparison is plain text against the lower-case output of Sha256Hex, so
        // upper-case digits in the manifest would otherwise never match.
        for (char& c : digest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        co_return digest;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    engine::Log::Warning("[SimpleBundleDownload] The manifest {} is of no use: {}", url, failure);
    co_return std::nullopt;
}

void SimpleBundleDownload::SendEvent(const char* eventName, const Request& request) const {
    if (!_sendLogEvent) return;
    _sendLogEvent->SendLogEvent(eventName, {{"bundleName", request.bundleName},
                                            {"gameName", request.gameName},
                                            {"assetName", request.assetName},
                                            {"version", request.version}});
}

engine::Task<engine::PrefabReference> SimpleBundleDownload::DownloadBundle(std::string bundleName, std::string gameName, std::string assetName,
                                                                           std::string version) {
    const Request request{std::move(bundleName), std::move(gameName), std::move(assetName), std::move(version)};
    // These names become parts of the address, and the bundle name also goes to the cache, so they
    // are checked before either is touched. The version is left out because the cache receives
    // only its hash.
    if (!RemoteSubUtils::IsSafeName(request.bundleName) || !RemoteSubUtils::IsSafeName(request.assetName) ||
        !RemoteSubUtils::IsSafeName(request.gameName)) {
        engine::Log::Warning("[SimpleBundleDownload] Refused bundle '{}' asset '{}' of '{}': names may hold letters, digits, '_', '-' and '.' only",
                             request.bundleName, request.assetName, request.gameName);
        co_return engine::PrefabReference{};
    }
    const engine::HttpRequest http = _policy.Request(RemoteSubUtils::GetBundleAddress(BundleUrl, request.gameName, request.bundleName), OfferBundle::MAX_BYTES);
    // The manifest address has the same base and game name as this one, so its host is covered by
    // this check too.
    if (const std::string refusal = _policy.Refusal(http.url); !refusal.empty()) {
        engine::Log::Warning("[SimpleBundleDownload] Refused to download bundle {} from {}: {}", request.bundleName, http.url, refusal);
        co_return engine::PrefabReference{};
    }
    const std::string cacheVersion = RemoteSubUtils::GetVersionHash(request.bundleName, request.version);
    if (_cache.IsCached(request.bundleName, cacheVersion)) {
        SendEvent("UseCachedAsset", request);
        engine::Log::Info("[SimpleBundleDownload] Using the cached version {} of bundle {}", request.version, request.bundleName);
    } else {
        // Done before the new file is fetched, so a failed download leaves no older version to
        // fall back on.
        _cache.Clear();
        engine::Log::Info("[SimpleBundleDownload] Downloading bundle {} version {} from {}", request.bundleName, request.version, http.url);
    }

    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        // Asked for again on every attempt, and for a cached bundle as well, since the file is
        // judged by the current manifest. Without a digest the bundle is not requested at all.
        const std::optional<std::string> digest = co_await ManifestDigest(request);
        std::optional<std::filesystem::path> file;
        if (digest) file = co_await _cache.GetFile(http, request.bundleName, cacheVersion);
        // Reached both when the manifest gave no digest and when the file could not be obtained;
        // the two share one event.
        if (!file) {
            engine::Log::Warning("[SimpleBundleDownload] Bundle {} failed to download from {}", request.bundleName, http.url);
            SendEvent("FailedToDownloadBundle", request);
            co_await engine::Delay(RETRY_DELAY_MS);
            continue;
        }
        // Reports only that a file is at hand, which may be a cached one. Its content is judged
        // afterwards and can still end in FailedToLoadAsset.
        SendEvent("SuccessDownloadBundle", request);
        // Stands if the read fails; a digest mismatch replaces it, and the parser receives it to
        // fill in.
        std::string error = "the bundle file could not be read";
        std::optional<std::string> text = ReadFile(*file, OfferBundle::MAX_BYTES);
        if (text && Sha256Hex(*text) != *digest) {
            error = "its SHA-256 is not the one the manifest lists";
            // Dropping the text makes the next statement skip parsing, so bytes with the wrong
            // digest do not reach the parser.
            text.reset();
        }
        const std::optional<OfferBundle> bundle = text ? OfferBundle::Parse(*text, request.bundleName, request.version, error) : std::nullopt;
        if (!bundle) {
            engine::Log::Warning("[SimpleBundleDownload] Bundle {} failed to load: {}", request.bundleName, error);
            SendEvent("FailedToLoadAsset", request);
            // A damaged file must not be answered from the cache again.
            _cache.Clear();
            co_await engine::Delay(RETRY_DELAY_MS);
            continue;
        }
        // A missing or unusable asset is not retried: the file already matched its digest, so the
        // same version would bring the same bytes.
        co_return LoadAsset(*bundle, request);
    }
    co_return engine::PrefabReference{};
}

engine::PrefabReference SimpleBundleDownload::LoadAsset(const OfferBundle& bundle, const Request& request) const {
    // Kept when the bundle has no asset of that name; otherwise the builder receives it for its
    // own reason.
    std::string error = "no such asset";
    const nlohmann::json* description = bundle.FindAsset(request.assetName);
    engine::PrefabReference screen = description ? RemoteOfferScreenBuilder::Register(request.bundleName, request.assetName, *description, error)
                                                 : engine::PrefabReference{};
    if (!screen.IsSet()) {
        // The names the bundle does hold are logged, so a misspelt asset name in the configuration
        // can be spotted.
        for (const std::string& name : bundle.AssetNames()) engine::Log::Warning("[SimpleBundleDownload] Failed to load asset: {}", name);
        engine::Log::Warning("[SimpleBundleDownload] Failed to load asset: {} {} ({})", request.assetName, Join(bundle.AssetNames()), error);
        // The same event name is sent for a bundle that fails to load, so only the log tells the
        // two apart.
        SendEvent("FailedToLoadAsset", request);
        return {};
    }
    engine::Log::Info("[SimpleBundleDownload] Successfully loaded asset: {}", request.assetName);
    SendEvent("SuccessLoadAsset", request);
    return screen;
}

} // namespace game
